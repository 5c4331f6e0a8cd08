/*
 * Runs a controller's state machine for one object. The controller is shared, so the current
 * state, parameter values and playhead live in the animator. State changes go through enter(),
 * which hands the state's clip to the ClipPlayer or stops it. Each animate() takes at most one
 * transition and then advances the player, which applies curves and fires events.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(Animator)

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field(LV_MEMBER(Animator, speed))
        .property(
            "state", [](const Animator& a) { return std::string(a.currentStateName()); },
            [](Animator& a, const Value& v) {
                std::string name;
                // Unknown names are refused here, before Play() would log them.
                if (!valueToString(v, name) || !a.controller_ ||
                    a.controller_->stateIndex(name) < 0) {
                    return false;
                }
                a.Play(name);
                return true;
            })
        .property(
            "normalizedTime", [](const Animator& a) { return a.normalizedTime(); },
            [](Animator&, const Value&) { return false; })
        .op(LV_MEMBER(Animator, Play));
}

// Destinations are checked once here, so a bad one is reported on assignment and not on each
// frame. A null controller clears the parameters and stops the player.
void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_) {
        auto check = [&](const AnimatorTransition& t) {
            if (controller_->stateIndex(t.destination) < 0) {
                Log::warn("animator controller " + controller_->name +
                          " has a transition to the unknown state " + t.destination);
            }
        };
        for (const AnimatorTransition& t : controller_->anyStateTransitions) check(t);
        for (const AnimatorState& s : controller_->states) {
            for (const AnimatorTransition& t : s.transitions) check(t);
        }
    }
    resetParameters();
    enter(controller_ ? controller_->defaultStateIndex() : -1);
}

void Animator::resetParameters() {
    parameters_.clear();
    // This is a copy, so SetInteger() on one animator does not touch the defaults or other
    // animators sharing the controller.
    if (controller_) parameters_ = controller_->parameters;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    for (auto& p : parameters_) {
        if (p.first == parameter) {
            p.second = value;
            return;
        }
    }
    // An undeclared name is added, not rejected, and hasParameter() then reports it.
    parameters_.emplace_back(std::string(parameter), value);
}

int Animator::GetInteger(std::string_view parameter) const {
    for (const auto& p : parameters_) {
        if (p.first == parameter) return p.second;
    }
    // A condition that expects 0 therefore holds for a parameter nobody declared or set.
    return 0;
}

bool Animator::hasParameter(std::string_view parameter) const {
    for (const auto& p : parameters_) {
        if (p.first == parameter) return true;
    }
    if (controller_) {
        for (const auto& p : controller_->parameters) {
            if (p.first == parameter) return true;
        }
    }
    return false;
}

void Animator::Play(const std::string& stateName) {
    const int i = controller_ ? controller_->stateIndex(stateName) : -1;
    if (i < 0) {
        Log::warn("Animator on " + gameObject().name() + " has no state " + stateName);
        return;
    }
    // No conditions are checked, and playing the current state again restarts it from 0.
    enter(i);
}

std::string_view Animator::currentStateName() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) {
        return {};
    }
    return controller_->states[static_cast<std::size_t>(state_)].name;
}

void Animator::enter(int state) {
    state_ = state;
    if (controller_ && state >= 0 && state < static_cast<int>(controller_->states.size())) {
        // The state's clip may be null. The player then reports a normalized time of 0, so an exit
        // time above 0 is never reached in such a state.
        player_.start(controller_->states[static_cast<std::size_t>(state)].clip);
    } else {
        player_.stop();
    }
}

void Animator::onEnable() {
    // The flag starts out false, so the first enable keeps a state already chosen by
    // setController() or Play().
    if (wasDisabled_) {
        wasDisabled_ = false;
        resetParameters();
        enter(controller_ ? controller_->defaultStateIndex() : -1);
    }
}

void Animator::onDisable() {
    wasDisabled_ = true;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        if (GetInteger(c.parameter) != c.value) return false;
    }
    // A transition with neither conditions nor exit time holds at once.
    return !t.hasExitTime || player_.normalizedTime() >= t.exitTime;
}

// Needs a controller and a valid state_, which animate() checks first. Any-state transitions win
// over the state's own, and within each list the earliest added wins.
const AnimatorTransition* Animator::pendingTransition() const {
    // Transitions to unknown states were reported by setController and are never taken.
    for (const AnimatorTransition& t : controller_->anyStateTransitions) {
        // Without the name test, a parameter that keeps its value would restart the destination
        // state every frame.
        if (t.destination != currentStateName() && conditionsHold(t) &&
            controller_->stateIndex(t.destination) >= 0) {
            return &t;
        }
    }
    for (const AnimatorTransition& t :
         controller_->states[static_cast<std::size_t>(state_)].transitions) {
        // Unlike any-state transitions, these may lead back to their own state and restart it.
        if (conditionsHold(t) && controller_->stateIndex(t.destination) >= 0) return &t;
    }
    return nullptr;
}

// Transitions are tested before the playhead moves, so an exit time reached in this frame's
// advance is acted on in the next.
void Animator::animate() {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size()))
        return;
    // One transition a frame, so two states whose conditions both hold cannot spin.
    if (const AnimatorTransition* t = pendingTransition())
        enter(controller_->stateIndex(t->destination));
    // Read after the transition, so a newly entered state already runs at its own speed.
    const float stateSpeed = controller_->states[static_cast<std::size_t>(state_)].speed;
    player_.advance(engine().time().deltaTime * speed * stateSpeed, *this);
}

}  // namespace lv
