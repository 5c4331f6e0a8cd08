#pragma once

#include "platform/localization/TextSet.h"

namespace lv {

// The garage's fixed messages in the nine languages. Browsing forward and backward each keep
// their own copy of the wrong-kind messages: the copies differ in a few languages, and players
// have seen both wordings, so neither is folded into the other.
class GarageTexts {
public:
    // A tractor on show in a drone level.
    static const TextSet& tractorNotAllowedNext();
    static const TextSet& tractorNotAllowedPrevious();
    // A drone on show in a tractor level.
    static const TextSet& droneNotAllowedNext();
    static const TextSet& droneNotAllowedPrevious();

    // Shown at once after a fallback video, in this wording whatever the language.
    static constexpr char fallbackRewardNotice[] = "Reward has been Added";
    // The reward texts that are literals rather than fields of the garage.
    static constexpr char rewardEnglish[] = "Reward has been added";
    static constexpr char rewardArabic[] = " تمت إضافة المكافأة";
    static constexpr char rewardJapanese[] = "報酬が追加されました";
};

}  // namespace lv
