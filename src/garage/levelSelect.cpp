#include "garage/levelSelect.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(levelSelect)

void levelSelect::reflect(TypeBuilder<levelSelect>& t) {
    t.op("level1", &levelSelect::level1)
        .op("level2", &levelSelect::level2)
        .op("level3", &levelSelect::level3)
        .op("level4", &levelSelect::level4)
        .op("level5", &levelSelect::level5)
        .op("level6", &levelSelect::level6)
        .op("level7", &levelSelect::level7)
        .op("level8", &levelSelect::level8)
        .op("level9", &levelSelect::level9)
        .op("next", &levelSelect::next);
}

void levelSelect::start() {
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

void levelSelect::next() {
    engine().loadScene("garage");
}

}  // namespace lv
