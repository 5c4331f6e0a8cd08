#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace lv {

// Plays a controller's state machine on its object, in the animation pass, by scaled time ×
// `speed` × the state's speed: a pause (time scale 0) or speed 0 holds it where it is. Curves
// are applied only while the playhead moves, so values the game sets on a held animation stay.
// Switching the animator (or its object) off and on again starts it over from the default state
// with the default parameters, as engines rebuild an animator when it is enabled.
class Animator : public Component {
    LV_COMPONENT(Animator)
public:
    float speed = 1.0f;

    void setController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }

    void SetInteger(std::string_view parameter, int value);
    // 0 for a parameter never set nor declared.
    int GetInteger(std::string_view parameter) const;
    // Declared by the controller or set since the animator started.
    bool hasParameter(std::string_view parameter) const;
    // Restarts the named state; an unknown name is logged and ignored.
    void Play(const std::string& stateName);

    // Empty when there is no controller.
    std::string_view currentStateName() const;
    bool isInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Of the current state: the whole part counts finished loops.
    float normalizedTime() const { return player_.normalizedTime(); }

    void onEnable() override;
    void onDisable() override;
    void animate() override;

private:
    void enter(int state);
    void resetParameters();
    bool conditionsHold(const AnimatorTransition& t) const;
    // The first transition that can be taken now, or null.
    const AnimatorTransition* pendingTransition() const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<std::pair<std::string, int>> parameters_;
    int state_ = -1;
    ClipPlayer player_;
    bool wasDisabled_ = false;
};

}  // namespace lv
