#pragma once

#include "platform/localization/TextSet.h"

namespace lv {

// The respawn panel's wording for the two offers. The refuel title is the same word in every
// language; a language without a description keeps the label's previous text.
class RespawnTexts {
public:
    static const TextSet& repairTitle();
    static const TextSet& repairDescription();
    static const TextSet& refuelDescription();
    static constexpr char refuelTitle[] = "Fuel";
};

}  // namespace lv
