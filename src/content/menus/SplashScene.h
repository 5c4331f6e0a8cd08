#pragma once

namespace lv {

class Scene;

// The splash: the studio's look, the run's ad manager (made here on a real launch), and the
// component that passes on to the main menu.
void buildSplashScene(Scene& scene);

}  // namespace lv
