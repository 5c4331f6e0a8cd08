#include "level/LevelTexts.h"

namespace lv {

const TextSet& LevelTexts::timeOver() {
    static const TextSet set{
        .English = "Times UP",
        .French = "Le temps est écoulé",
        .Chinese = "观看视频以补充燃料",
        .Portuguese = "Acabou o tempo",
        .Russian = "Время вышло",
        .Spanish = "Se acabó el tiempo",
        .Arabic = "انتهى الوقت",
        .japanese = "時間切れ",
    };
    return set;
}

const TextSet& LevelTexts::playerDamaged() {
    static const TextSet set{
        .English = "Player Damaged",
        .French = "Joueur endommagé",
        .Chinese = "玩家损坏",
        .Portuguese = "Jogador danificado",
        .Russian = "Игрок поврежден",
        .Spanish = "Jugadora dañada",
        .Arabic = "تلف اللاعب",
        .japanese = "ダメージを受けたプレイヤー",
    };
    return set;
}

const TextSet& LevelTexts::alreadyPurchased() {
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
