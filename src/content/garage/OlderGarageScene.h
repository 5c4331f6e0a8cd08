#pragma once

namespace lv {

class Scene;

// "garage", the older garage the older level map opens: the drone-only screen when the chosen
// level is a drone level, the tractor-only screen otherwise.
void buildOlderGarageScene(Scene& scene);

}  // namespace lv
