/*
 * Supplies the notices for the wheel's vehicle prizes, each as one set of nine translations.
 * SpinWheel passes a set to showChosen, which picks the text for the current language; coin prizes
 * take theirs from RewardTextFields instead. Each call builds a new set and nothing is kept
 * between calls.
 */
#include "menus/SpinWheelTexts.h"

namespace lv {

// Shown when the vehicle won is already stored as owned. The Arabic and Japanese texts are the
// same as in alreadyOwnedSet, so a change of wording belongs in both places.
TextSet SpinWheelTexts::alreadyUnlocked() {
    return TextSet{.English = "Already unlocked",
                   .French = "C'est déjà déverrouillé",
                   .Chinese = "它已经解锁",
                   .Portuguese = "Já está desbloqueado",
                   .Russian = "Его уже разблокирован",
                   .Hindi = "इसका पहले से ही अनलॉक है",
                   .Spanish = "Ya esta desbloqueada",
                   .Arabic = "لديك بالفعل هذا",
                   .japanese = "あなたはすでにこれを持っています"};
}

// For a single vehicle; the text names none, so it serves vehicle 4 and vehicle 5 alike.
TextSet SpinWheelTexts::successfullyUnlocked() {
    return TextSet{.English = "successfully unlocked",
                   .French = "déverrouillé avec succès",
                   .Chinese = "成功解锁",
                   .Portuguese = "desbloqueado com sucesso",
                   .Russian = "успешно разблокирован",
                   .Hindi = "सफलतापूर्वक अनलॉक किया गया",
                   .Spanish = "Desbloqueada con éxito",
                   .Arabic = "تم فتحه بنجاح",
                   .japanese = "ロック解除に成功しました"};
}

// Shown after segment 6 has stored its vehicles as owned.
TextSet SpinWheelTexts::allDronesUnlocked() {
    return TextSet{.English = "All Drone has been unlocked",
                   .French = "Tous les drones ont été déverrouillés",
                   .Chinese = "所有无人机均已解锁",
                   .Portuguese = "Todos os drones foram desbloqueados",
                   .Russian = "Все дроны были разблокированы",
                   .Hindi = "सभी ड्रोन को अनलॉक कर दिया गया",
                   .Spanish = "Todos los drones han sido desbloqueados",
                   .Arabic = "تم فتح جميع الطائرات بدون طيار",
                   .japanese = "すべてのドローンのロックが解除されました"};
}

// Shown after segment 8 has done the same for the even-numbered vehicles.
TextSet SpinWheelTexts::allTractorsUnlocked() {
    return TextSet{.English = "All tractor has been unlocked",
                   .French = "Tout le tracteur a été déverrouillé",
                   .Chinese = "所有拖拉机已解锁",
                   .Portuguese = "Todo o trator foi desbloqueado",
                   .Russian = "Весь трактор был разблокирован",
                   .Hindi = "सभी ट्रैक्टर को अनलॉक कर दिया गया है",
                   .Spanish = "Todo el tractor ha sido desbloqueado",
                   .Arabic = "تم فتح جميع الجرار",
                   .japanese = "すべてのトラクターのロックが解除されました"};
}

}  // namespace lv
