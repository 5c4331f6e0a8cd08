/*
 * Supplies two reward notices in nine languages and picks the one to show. Six languages pass
 * through the object's fields, and the other three are written directly into the sets. Choosing
 * refills the fields, builds both sets from them and stores one text from each for the caller to
 * display.
 */
#include "menus/RewardTextFields.h"

#include "platform/localization/LocalizedText.h"

namespace lv {

// Runs from the constructor and again at each choice, so a text put into these fields from
// elsewhere lasts only until the next choice.
void RewardTextFields::setLanguageTexts() {
    CoinAddedRussian = "Награда была добавлена";
    CoinAddedSpanish = " Se ha agregado la recompensa.";
    CoinAddedChinese = "奖励已添加";
    CoinAddedPortagese = "Recompensa foi adicionada";
    CoinAddedHindi = "इनाम जोड़ा गया है";
    CoinAddedFrench = "La récompense a été ajoutée";
    CoinAddedRussianAlready = " У вас уже есть это";
    CoinAddedSpanishAlready = "Ya tienes esto";
    CoinAddedChineseAlready = "你已经有这个了";
    CoinAddedPortageseAlready = "Você já tem isso";
    CoinAddedHindiAlready = "आपके पास यह पहले से ही है";
    CoinAddedFrenchAlready = "Vous l'avez déjà";
}

// Reads the fields at the moment of the call, so they must be filled first. The initialisers have
// to keep the order in which TextSet declares its members.
TextSet RewardTextFields::rewardAddedSet() const {
    return TextSet{.English = "Reward has been added",
                   .French = CoinAddedFrench,
                   .Chinese = CoinAddedChinese,
                   .Portuguese = CoinAddedPortagese,
                   .Russian = CoinAddedRussian,
                   .Hindi = CoinAddedHindi,
                   .Spanish = CoinAddedSpanish,
                   .Arabic = "تمت إضافة المكافأة",
                   .japanese = "報酬が追加されました"};
}

TextSet RewardTextFields::alreadyOwnedSet() const {
    return TextSet{.English = "You already have this",
                   .French = CoinAddedFrenchAlready,
                   .Chinese = CoinAddedChineseAlready,
                   .Portuguese = CoinAddedPortageseAlready,
                   .Russian = CoinAddedRussianAlready,
                   .Hindi = CoinAddedHindiAlready,
                   .Spanish = CoinAddedSpanishAlready,
                   .Arabic = "لديك بالفعل هذا",
                   .japanese = "あなたはすでにこれを持っています"};
}

void RewardTextFields::chooseRealTexts(const Localization& localization,
                                       const ArabicShaper& shaper) {
    // Must come first: both sets below are built from these fields.
    setLanguageTexts();
    LocalizedText::choose(localization, shaper, rewardAddedSet(), RealText);
    LocalizedText::choose(localization, shaper, alreadyOwnedSet(), RealTextAlready);
}

}  // namespace lv
