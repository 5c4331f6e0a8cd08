/*
 * Assembles the state machine's data and looks states up by name; Animator does the running.
 * States have to exist before transitions can leave them, but destinations are stored as plain
 * names and may be added later. Each condition-based add call makes a separate transition, so two
 * calls act as alternatives, not as a combined condition.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace lv {

AnimatorState& AnimatorController::addState(std::string stateName,
                                            std::shared_ptr<const AnimationClip> clip) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    states.push_back(std::move(s));
    // The reference points into a vector, so another addState() may invalidate it.
    return states.back();
}

AnimatorController& AnimatorController::addParameter(std::string parameter, int defaultValue) {
    for (auto& p : parameters) {
        if (p.first == parameter) {
            // Declaring a parameter again only replaces its default.
            p.second = defaultValue;
            return *this;
        }
    }
    parameters.emplace_back(std::move(parameter), defaultValue);
    return *this;
}

AnimatorController& AnimatorController::addTransition(std::string_view from, std::string to,
                                                      std::string parameter, int value) {
    const int i = stateIndex(from);
    if (i < 0) {
        Log::warn("animator controller " + name + " has no state " + std::string(from));
        return *this;
    }
    AnimatorTransition t;
    t.destination = std::move(to);
    t.conditions.push_back(AnimatorCondition{std::move(parameter), value});
    states[static_cast<std::size_t>(i)].transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::addExitTransition(std::string_view from, std::string to,
                                                          float exitTime) {
    const int i = stateIndex(from);
    if (i < 0) {
        Log::warn("animator controller " + name + " has no state " + std::string(from));
        return *this;
    }
    AnimatorTransition t;
    t.destination = std::move(to);
    // There are no conditions, so time alone decides. With a looping 2 s clip, an exit time of 1.5
    // means 3 s; a clip that does not loop stops at 1, so a larger exit time is never reached.
    t.hasExitTime = true;
    t.exitTime = exitTime;
    states[static_cast<std::size_t>(i)].transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::addAnyStateTransition(std::string to, std::string parameter,
                                                              int value) {
    AnimatorTransition t;
    t.destination = std::move(to);
    t.conditions.push_back(AnimatorCondition{std::move(parameter), value});
    anyStateTransitions.push_back(std::move(t));
    return *this;
}

// With duplicate names the first state wins, and later ones cannot be reached by name.
int AnimatorController::stateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    const int i = stateIndex(defaultState);
    // An unknown default name falls back to the first state, so -1 comes only from a controller
    // without states.
    return i < 0 ? 0 : i;
}

}  // namespace lv
