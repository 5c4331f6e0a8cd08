#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/core/Value.h"

namespace lv {

// Class-wide step flags cannot be registered as list fields, so the driver sees them as one
// text, "true,false,false", and may write them the same way (spaces allowed).
class FlagListText {
public:
    static std::string format(std::span<const bool> flags);
    // False, leaving the flags as they were, unless the value names exactly one bool per flag.
    static bool parse(const Value& value, std::span<bool> flags);
};

}  // namespace lv
