/*
 * Holds an integer or a string under a tag that the two factories set. Each typed read compares
 * the tag first and, when it differs, reports through logMismatch and returns the caller's
 * default.
 */
#include "platform/store/StoredValue.h"

#include <utility>

#include "engine/core/Log.h"

namespace lv {

StoredValue::StoredValue(Kind kind, int i, std::string s)
    : kind_(kind), int_(i), string_(std::move(s)) {}

StoredValue StoredValue::ofInt(int value) {
    return StoredValue(Kind::Int, value, {});
}

StoredValue StoredValue::ofString(std::string value) {
    return StoredValue(Kind::String, 0, std::move(value));
}

int StoredValue::readInt(std::string_view key, int def) const {
    if (kind_ == Kind::Int) return int_;
    logMismatch(key, "an integer");
    return def;
}

std::string StoredValue::readString(std::string_view key, const std::string& def) const {
    if (kind_ == Kind::String) return string_;
    logMismatch(key, "a string");
    return def;
}

void StoredValue::logMismatch(std::string_view key, const char* wanted) const {
    // The flag lives in the object, so a value polled again and again logs one line.
    if (mismatchLogged_) return;
    mismatchLogged_ = true;
    // The key only: stored values are the player's, they stay out of the log.
    Log::warn("progress store: key '" + std::string(key) + "' read as " + wanted +
              " but holds the other type; using the default");
}

}  // namespace lv
