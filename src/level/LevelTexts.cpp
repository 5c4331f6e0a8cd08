/*
 * Supplies the two fail messages as sets of translations. Each set is built on the first call and
 * lives until the program ends, so callers may keep the returned reference, and later calls hand
 * back the same object.
 */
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

}  // namespace lv
