#pragma once

#include <string_view>

#include "platform/store/StoredValue.h"

namespace lv {

// The values each key of the game can hold: its type and, where the game uses a closed set of
// codes or a range, those. A stored value outside them (a damaged file, an edit by hand) reads as
// if the key were absent, so the key's default applies and the game's next write repairs it.
// Keys the game does not know keep whatever they hold.
class ProgressKeyRules {
public:
    static bool accepts(std::string_view key, const StoredValue& value);
};

}  // namespace lv
