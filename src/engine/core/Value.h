#pragma once

#include <string>
#include <variant>

#include "engine/math/Vec3.h"

namespace lv {

class GameObject;
class Component;

// What a reflected field or an operation argument holds when it crosses the driver, buttons,
// animation events or the inspector. Object and component references are plain pointers: they are
// only valid while the scene that owns them is open.
using Value =
    std::variant<std::monostate, bool, int, float, std::string, Vec3, GameObject*, Component*>;

// Printing and parsing follow the automation driver's rules: integers plainly, floats with up to
// seven significant digits, booleans as true / false, texts as they are.
std::string formatValue(const Value& value);
std::string formatFloat(float value);

// Conversions between the kinds, lenient the way a scene file or a typed command line is:
// "3" reads as an int, "1.5" as a float, "true"/"1" as a bool, "1,2,3" or "(1, 2, 3)" as a Vec3.
bool valueToBool(const Value& value, bool& out);
bool valueToInt(const Value& value, int& out);
bool valueToFloat(const Value& value, float& out);
bool valueToString(const Value& value, std::string& out);
bool valueToVec3(const Value& value, Vec3& out);

}  // namespace lv
