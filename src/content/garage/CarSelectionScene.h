#pragma once

namespace lv {

class Scene;

// "CarSelection": the showroom of twelve vehicles and the combined garage's screen.
void buildCarSelectionScene(Scene& scene);

}  // namespace lv
