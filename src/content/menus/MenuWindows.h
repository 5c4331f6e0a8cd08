#pragma once

namespace lv {

class DailyRewardsInterface;
class GameObject;
class IntegrationDailyRewards;
class Image;
class Scene;

// The main menu's two reward windows, each a root object of the menu scene.
struct MenuWindows {
    // The daily-reward window: its object holds the timer, the game's reward integration and
    // the window component; its first child is the window's own canvas, hidden until opened.
    // `button1` and `button2` are the menu's daily-reward button images that go grey when
    // nothing is ready.
    struct Daily {
        GameObject* root = nullptr;
        IntegrationDailyRewards* integration = nullptr;
        DailyRewardsInterface* window = nullptr;
    };
    static Daily buildDailyReward(Scene& scene, GameObject& menu, Image& button1, Image& button2);

    // The prize-wheel window (hidden): the disc with its twelve segments, the pointer, the spin
    // and close buttons and the fireworks.
    static GameObject& buildSpinWheel(Scene& scene, GameObject& menu);
};

}  // namespace lv
