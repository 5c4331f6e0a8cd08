/*
 * Prints a Value as text and converts it to a requested type. Each valueTo function tries the
 * alternatives it accepts and returns false for the rest, leaving out unchanged. Text goes through
 * strict parsers that must consume the whole string.
 */
#include "engine/core/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lv {

namespace {

bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // Trailing characters fail, so "12" passes and "12a" does not. The range test matters where
    // long is wider than int.
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // Also refuses "inf", "nan" and numbers too large for a float, which strtof returns as
    // infinity.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

std::string formatFloat(float value) {
    char buffer[32];
    // Seven significant digits hide float noise: 0.1f prints as 0.1 and 1.0f as 1.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string formatValue(const Value& value) {
    struct Printer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return formatFloat(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Vec3& v) const {
            return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ", " + formatFloat(v.z) + ")";
        }
        std::string operator()(GameObject* o) const { return o ? o->name() : "null"; }
        std::string operator()(Component* c) const {
            return c ? c->gameObject().name() + " (" + c->type().name + ")" : "null";
        }
    };
    return std::visit(Printer{}, value);
}

bool valueToBool(const Value& value, bool& out) {
    if (auto b = std::get_if<bool>(&value)) return out = *b, true;
    if (auto i = std::get_if<int>(&value)) return out = *i != 0, true;
    if (auto s = std::get_if<std::string>(&value)) {
        // The words are matched exactly, so "True" is refused.
        if (*s == "true" || *s == "1" || *s == "on") return out = true, true;
        if (*s == "false" || *s == "0" || *s == "off") return out = false, true;
    }
    return false;
}

bool valueToInt(const Value& value, int& out) {
    if (auto i = std::get_if<int>(&value)) return out = *i, true;
    if (auto b = std::get_if<bool>(&value)) return out = *b ? 1 : 0, true;
    if (auto f = std::get_if<float>(&value)) {
        if (!std::isfinite(*f)) return false;
        // Drops the fraction toward zero, 2.9 to 2 and -2.9 to -2, whereas the text "2.9" is
        // refused by parseInt.
        return out = static_cast<int>(*f), true;
    }
    if (auto s = std::get_if<std::string>(&value)) return parseInt(*s, out);
    return false;
}

bool valueToFloat(const Value& value, float& out) {
    if (auto f = std::get_if<float>(&value)) return out = *f, true;
    if (auto i = std::get_if<int>(&value)) return out = static_cast<float>(*i), true;
    if (auto s = std::get_if<std::string>(&value)) return parseFloat(*s, out);
    return false;
}

bool valueToString(const Value& value, std::string& out) {
    // An empty value is refused, but a null object or component converts to the text "null".
    if (std::holds_alternative<std::monostate>(value)) return false;
    out = formatValue(value);
    return true;
}

// Reads the form that formatValue prints: "(1, 2, 3)" is stripped to "1,2,3" and cut at the
// commas.
bool valueToVec3(const Value& value, Vec3& out) {
    if (auto v = std::get_if<Vec3>(&value)) return out = *v, true;
    auto s = std::get_if<std::string>(&value);
    if (!s) return false;
    std::string text;
    for (char c : *s) {
        if (c != '(' && c != ')' && c != ' ') text += c;
    }
    float parts[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t comma = text.find(',', start);
        // The first two parts must end in a comma and the third must not, so both "1,2" and
        // "1,2,3,4" fail.
        if ((i < 2) != (comma != std::string::npos)) return false;
        std::string piece = text.substr(start, i < 2 ? comma - start : std::string::npos);
        if (!parseFloat(piece, parts[i])) return false;
        // After the third part comma is npos and this wraps to 0, but the loop ends before start
        // is used again.
        start = comma + 1;
    }
    out = Vec3{parts[0], parts[1], parts[2]};
    return true;
}

}  // namespace lv
