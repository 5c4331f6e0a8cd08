/*
 * Builds the translated wording of the two offers as function-local static tables. Each set is
 * constructed on the first call of its function and handed out by const reference, so a caller may
 * hold on to it until the program shuts down. Designated initialisers must follow the order in
 * which TextSet declares its fields, so a new language goes in at its declared place.
 */
#include "level/RespawnTexts.h"

namespace lv {

const TextSet& RespawnTexts::repairTitle() {
    static const TextSet set{
        .English = "Repair",
        .French = "réparation",
        .Chinese = "修理",
        .Portuguese = "Reparar",
        .Russian = "Ремонт",
        .Hindi = "मरम्मत",
        .Spanish = "Reparar",
        .Arabic = "إصلاح",
        .japanese = "修復",
    };
    return set;
}

const TextSet& RespawnTexts::repairDescription() {
    static const TextSet set{
        .English = "Watch Video to Repair Damage",
        .French = "Regarder la vidéo Réparation des dommages",
        .Chinese = "观看视频维修损坏",
        .Portuguese = "Assista ao vídeo Reparar danos",
        .Russian = "Смотреть видео Ремонт Повреждение",
        .Hindi = "देखें वीडियो रिपेयर डैमेज",
        .Spanish = "Ver daños de reparación de video",
        .Arabic = "مشاهدة الفيديو لإصلاح الضرر",
        .japanese = "ビデオを見てダメージを修復",
    };
    return set;
}

const TextSet& RespawnTexts::refuelDescription() {
    // Hindi and Spanish have no entry here, so those two fields stay as TextSet initialises them
    // by default.
    static const TextSet set{
        .English = "Watch video to fill fuel",
        .French = "Regardez la vidéo pour faire le plein de carburant",
        .Chinese = "观看视频以补充燃料",
        .Portuguese = "Assista ao vídeo para reabastecer combustível",
        .Russian = "Смотреть видео для заправки топливом",
        .Arabic = "شاهد الفيديو لملء الوقود",
        .japanese = "燃料を補給するためのビデオを見る",
    };
    return set;
}

}  // namespace lv
