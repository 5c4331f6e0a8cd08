#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIActionList.h"

namespace lv {

class GameObject;

// An on/off switch. `onValueChanged` runs with the new bool, only when the state changes.
class Toggle : public Selectable {
    LV_COMPONENT(Toggle)
public:
    UIActionList onValueChanged;
    // The check mark: the client draws it only while the toggle is on.
    GameObject* graphic = nullptr;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // For restoring a saved state when a screen opens, without running the actions.
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    // Flips it as a player's tap would; false when it cannot be worked.
    bool click();

private:
    bool isOn_ = true;
};

}  // namespace lv
