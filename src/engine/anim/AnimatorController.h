#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace lv {

// An integer parameter that must equal `value`.
struct AnimatorCondition {
    std::string parameter;
    int value = 0;
};

// A move to `destination` once every condition holds and, with an exit time, once the state has
// played that far (normalized time: 1 = one full pass of its clip).
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that holds still
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

// A state machine of clips, shared by the animators that use it and not changed while they run.
// Transitions from "any state" are checked first and never re-enter the state already playing.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<std::pair<std::string, int>> parameters;  // integer parameters and their defaults
    std::string defaultState;                             // empty: the first state

    AnimatorState& addState(std::string stateName, std::shared_ptr<const AnimationClip> clip);
    AnimatorController& addParameter(std::string parameter, int defaultValue = 0);
    // From `from` to `to` when `parameter` == `value`.
    AnimatorController& addTransition(std::string_view from, std::string to, std::string parameter,
                                      int value);
    // From `from` to `to` once `from` has played `exitTime` (in passes of its clip).
    AnimatorController& addExitTransition(std::string_view from, std::string to,
                                          float exitTime = 1.0f);
    AnimatorController& addAnyStateTransition(std::string to, std::string parameter, int value);

    // -1 when there is no such state.
    int stateIndex(std::string_view stateName) const;
    int defaultStateIndex() const;
};

}  // namespace lv
