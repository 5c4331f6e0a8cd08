#pragma once

#include <functional>
#include <string>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Value.h"

namespace lv {

class GameObject;

// One entry of a widget's event list: either an operation called by name on a component of a
// target object (as a scene binds a button), or a plain function for scenes built in code.
// An action with no `argument` passes on the event's own value (a toggle's bool, a slider's
// float); operations that take no argument ignore it. The class name "GameObject" reaches the
// object itself: its one operation is "SetActive".
struct UIAction {
    GameObject* target = nullptr;
    ObjectHandle targetHandle;  // tells a destroyed target from a live one
    std::string component;
    std::string operation;
    Value argument;
    std::function<void(const Value&)> listener;
};

}  // namespace lv
