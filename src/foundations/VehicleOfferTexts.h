#pragma once

#include "platform/localization/TextSet.h"

namespace lv {

// The question a vehicle offer asks when the player already owns the vehicle on offer, word for
// word the same in the garage's recommendation panel and the level's in-level offer.
class VehicleOfferTexts {
public:
    static const TextSet& alreadyPurchased();
};

}  // namespace lv
