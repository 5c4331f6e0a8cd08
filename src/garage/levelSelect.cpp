/*
 * Keeps the chosen level number in the store and opens the garage scene on request. The level
 * operations all go through choose, and next passes nothing along itself, so the stored number is
 * the only link between the choice and what follows.
 */
#include "garage/levelSelect.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(levelSelect)

void levelSelect::reflect(TypeBuilder<levelSelect>& t) {
    t.op(LV_MEMBER(levelSelect, level1))
        .op(LV_MEMBER(levelSelect, level2))
        .op(LV_MEMBER(levelSelect, level3))
        .op(LV_MEMBER(levelSelect, level4))
        .op(LV_MEMBER(levelSelect, level5))
        .op(LV_MEMBER(levelSelect, level6))
        .op(LV_MEMBER(levelSelect, level7))
        .op(LV_MEMBER(levelSelect, level8))
        .op(LV_MEMBER(levelSelect, level9))
        .op(LV_MEMBER(levelSelect, next));
}

void levelSelect::start() {
    // Replaces a choice left from an earlier visit, so next without a press goes on with level 1.
    choose(1);
}

void levelSelect::choose(int level) {
    Platform::storeOf(*this).setInt(ProgressKeys::level, level);
}

void levelSelect::level1() {
    choose(1);
}
void levelSelect::level2() {
    choose(2);
}
void levelSelect::level3() {
    choose(3);
}
void levelSelect::level4() {
    choose(4);
}
void levelSelect::level5() {
    choose(5);
}
void levelSelect::level6() {
    choose(6);
}
void levelSelect::level7() {
    choose(7);
}
void levelSelect::level8() {
    choose(8);
}
void levelSelect::level9() {
    choose(9);
}

// Relies on start or a level press having stored the number already.
void levelSelect::next() {
    engine().loadScene("garage");
}

}  // namespace lv
