/*
 * Supplies the messages shown when the vehicle kind does not suit the level. Each set is built on
 * the first call and then shared by reference for the rest of the run. The backward-browsing sets
 * start as copies of the forward ones and replace only the wordings that differ, so an edit to a
 * forward text also reaches the backward set unless that language is replaced there.
 */
#include "garage/GarageTexts.h"

namespace lv {

const TextSet& GarageTexts::tractorNotAllowedNext() {
    // Designated initializers must follow the order in which TextSet declares its fields, so a new
    // language goes in at its declared place.
    static const TextSet set{
        .English = "You cannot use a tractor for this level. Please select the drone",
        .French =
            "Vous ne pouvez pas utiliser le tracteur pour ce niveau. veuillez sélectionner un "
            "drone",
        .Chinese = "您不能在此级别上使用拖拉机。请选择无人机",
        .Portuguese = "Você não pode usar o Trator para este nível. Selecione Drone",
        .Russian = "Вы не можете использовать Трактор для этого уровня. пожалуйста, выберите Drone",
        .Hindi = "आप इस स्तर के लिए ट्रैक्टर का उपयोग नहीं कर सकते। कृपया ड्रोन का चयन करें",
        .Spanish = " No puedes usar Tractor para este nivel. por favor seleccione Drone",
        .Arabic = "لا يمكنك استخدام جرار لهذا المستوى. يرجى تحديد الطائرة بدون طيار",
        .japanese = "このレベルではトラクターを使用できません。 ドローンを選択してください",
    };
    return set;
}

const TextSet& GarageTexts::tractorNotAllowedPrevious() {
    static const TextSet set = [] {
        TextSet s = tractorNotAllowedNext();
        // Arabic is the one language replaced here; this copy begins with a space that the forward
        // one lacks.
        s.Arabic = " لا يمكنك استخدام جرار لهذا المستوى. يرجى تحديد الطائرة بدون طيار";
        return s;
    }();
    return set;
}

const TextSet& GarageTexts::droneNotAllowedNext() {
    static const TextSet set{
        .English = "You cannot use the Drone for this level. Select Tractor",
        .French =
            "Vous ne pouvez pas utiliser le drone pour ce niveau, veuillez sélectionner un "
            "tracteur",
        .Chinese = "您无法在此级别使用无人机，请选择拖拉机",
        .Portuguese = "Você não pode usar o Drone para este nível. Selecione Trator",
        .Russian = "Вы не можете использовать Drone для этого уровня, пожалуйста, выберите Трактор",
        .Hindi = "आप इस स्तर के लिए ड्रोन का उपयोग नहीं कर सकते कृपया ट्रेक्टर का चयन करें",
        .Spanish = "No puede usar Drone para este nivel, seleccione Tractor",
        .Arabic = "لا يمكنك استخدام الطائرة بدون طيار لهذا المستوى. حدد الجرار",
        .japanese = "このレベルではドローンを使用できません。 トラクターを選択",
    };
    return set;
}

const TextSet& GarageTexts::droneNotAllowedPrevious() {
    static const TextSet set = [] {
        // English, Arabic and Japanese are replaced below, and the other six languages keep the
        // forward wording.
        TextSet s = droneNotAllowedNext();
        s.English = "You cannot use Drone for this level, select Tractor";
        s.Arabic = "لا يمكنك استخدام طائرة بدون طيار لهذا المستوى ، حدد جرار";
        s.japanese = "このレベルではドローンを使用できません。トラクターを選択してください";
        return s;
    }();
    return set;
}

}  // namespace lv
