#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "platform/localization/TextSet.h"

namespace lv {

class Localization;
class ArabicShaper;

// The reward-added and already-owned notices, as the daily rewards, the prize wheel and the coin
// doubling each hold them: six languages in fields of their own, the chosen texts in RealText and
// RealTextAlready. English, Arabic and Japanese live only in the choosing code.
struct RewardTextFields {
    std::string CoinAddedRussian;
    std::string CoinAddedSpanish;
    std::string CoinAddedChinese;
    std::string CoinAddedPortagese;
    std::string CoinAddedHindi;
    std::string CoinAddedFrench;
    std::string CoinAddedRussianAlready;
    std::string CoinAddedSpanishAlready;
    std::string CoinAddedChineseAlready;
    std::string CoinAddedPortageseAlready;
    std::string CoinAddedHindiAlready;
    std::string CoinAddedFrenchAlready;
    std::string RealText;         // reward-added, in the current language
    std::string RealTextAlready;  // already-owned, in the current language

    RewardTextFields() { setLanguageTexts(); }

    // The twelve per-language fields.
    void setLanguageTexts();
    // The twelve fields, then RealText and RealTextAlready by the current language; a language
    // outside the nine leaves both as they were.
    void chooseRealTexts(const Localization& localization, const ArabicShaper& shaper);

    TextSet rewardAddedSet() const;
    TextSet alreadyOwnedSet() const;
};

// Registers the fourteen fields on a component that holds them.
template <class C>
void reflectRewardTextFields(TypeBuilder<C>& t) {
    using S = std::string C::*;
    t.field("CoinAddedRussian", static_cast<S>(&RewardTextFields::CoinAddedRussian))
        .field("CoinAddedSpanish", static_cast<S>(&RewardTextFields::CoinAddedSpanish))
        .field("CoinAddedChinese", static_cast<S>(&RewardTextFields::CoinAddedChinese))
        .field("CoinAddedPortagese", static_cast<S>(&RewardTextFields::CoinAddedPortagese))
        .field("CoinAddedHindi", static_cast<S>(&RewardTextFields::CoinAddedHindi))
        .field("CoinAddedFrench", static_cast<S>(&RewardTextFields::CoinAddedFrench))
        .field("CoinAddedRussianAlready",
               static_cast<S>(&RewardTextFields::CoinAddedRussianAlready))
        .field("CoinAddedSpanishAlready",
               static_cast<S>(&RewardTextFields::CoinAddedSpanishAlready))
        .field("CoinAddedChineseAlready",
               static_cast<S>(&RewardTextFields::CoinAddedChineseAlready))
        .field("CoinAddedPortageseAlready",
               static_cast<S>(&RewardTextFields::CoinAddedPortageseAlready))
        .field("CoinAddedHindiAlready", static_cast<S>(&RewardTextFields::CoinAddedHindiAlready))
        .field("CoinAddedFrenchAlready", static_cast<S>(&RewardTextFields::CoinAddedFrenchAlready))
        .field("RealText", static_cast<S>(&RewardTextFields::RealText))
        .field("RealTextAlready", static_cast<S>(&RewardTextFields::RealTextAlready));
}

}  // namespace lv
