#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class AudioSource;
class Button;
class Image;
class Text;

// The level map ("LevelSelect"): one button per level, unlocked up to `clear`. Choosing a level
// records it, covers the screen and, 10.6 s later, opens the garage in drone or tractor mode, or
// the level scene itself for the direct levels.
class levenew : public Component {
    LV_COMPONENT(levenew)
public:
    std::vector<Button*> btn;  // btn[k] is level k + 1; its first child holds its label
    std::vector<Image*> img;   // img[k] is the lock over btn[k + 1]; entries may be empty
    GameObject* LoadingObj = nullptr;
    AudioSource* AudioSrce = nullptr;
    Text* Coinss = nullptr;
    std::vector<std::string> LevelImages;  // per-row button pictures; element 0 is never shown

    // Set by the code; only Clearupto changes what the map does.
    int Clearupto = 0;
    std::string LevelName;
    int tempValOfClick = 0;
    int j = 0;
    int tmp = 0;

    void levelclickall(int valueofint);
    void levelclickallNew(int valueofint);
    void back();
    void CheckDroneAndTractorLevel();
    void SettingLevelSprite();

    // The delayed loads.
    void SceneDelay1();
    void SceneDelay2();
    void SceneDelay3();
    void SceneDelay4();  // spare: straight to "12"
    void SceneDelay5();
    Sequence SceneDelay4(int a);

    void start() override;
    void onDestroy() override;

private:
    void chooseLevel(int n);
};

}  // namespace lv
