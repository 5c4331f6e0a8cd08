/*
 * Supplies the question for a vehicle the player already owns, in nine languages.
 */
#include "foundations/VehicleOfferTexts.h"

namespace lv {

const TextSet& VehicleOfferTexts::alreadyPurchased() {
    // Built on the first call and shared by later ones, so callers may hold the reference and need
    // no copy.
    static const TextSet set{
        .English = "You have already purchased this. Do you want to use it",
        .French = "Vous l'avez déjà acheté, voulez-vous l'utiliser",
        .Chinese = "您已经购买了它。要使用它吗？",
        .Portuguese = "Você já comprou isso. Deseja usá-lo",
        .Russian = "Вы уже приобрели это. Вы хотите использовать его",
        .Hindi = "आपने पहले ही यह खरीद लिया है। क्या आप इसका उपयोग करना चाहते हैं",
        .Spanish = "Ya lo compró .DO desea utilizarlo",
        .Arabic = "لقد اشتريت هذا بالفعل. هل تريد استخدامه",
        .japanese = "これはすでに購入しています。 使用しますか",
    };
    return set;
}

}  // namespace lv
