#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace lv {

class GameObject;

// Calls `operation` on every component of `object` that registers it, as animation and path
// events reach their object; false (and a log line) when none does. Components added by a call
// hear the next operation, not this one.
bool sendOperation(GameObject& object, std::string_view operation, const Value& argument,
                   std::string_view what);

}  // namespace lv
