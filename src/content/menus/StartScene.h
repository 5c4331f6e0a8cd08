#pragma once

namespace lv {

class Scene;

// The first scene of a launch: a title screen with a start control on the very first run; on
// later runs it covers itself with the splash look and passes straight on.
void buildStartScene(Scene& scene);

}  // namespace lv
