#pragma once

#include <string>
#include <string_view>

namespace lv {

// One value of the progress store: an integer or a text. Reads are typed the way a phone's
// preferences are: asking for the other type yields the caller's default, never an error, and
// the mismatch is logged once for this value (a fresh write arms the log again).
class StoredValue {
public:
    enum class Kind { Int = 1, String = 2 };

    static StoredValue ofInt(int value);
    static StoredValue ofString(std::string value);

    Kind kind() const { return kind_; }
    int intValue() const { return int_; }
    const std::string& stringValue() const { return string_; }

    int readInt(std::string_view key, int def) const;
    std::string readString(std::string_view key, const std::string& def) const;

private:
    StoredValue(Kind kind, int i, std::string s);
    void logMismatch(std::string_view key, const char* wanted) const;

    Kind kind_;
    int int_ = 0;
    std::string string_;
    // Mutable: a typed read is logically const, the log guard is bookkeeping.
    mutable bool mismatchLogged_ = false;
};

}  // namespace lv
