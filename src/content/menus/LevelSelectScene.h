#pragma once

namespace lv {

class Scene;

// The level map: fifty level buttons named "1" to "50" with their locks and stars, the coin
// balance, the back button and the loading cover that hides the wait before the next screen.
void buildLevelSelectScene(Scene& scene);

}  // namespace lv
