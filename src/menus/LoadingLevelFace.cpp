/*
 * Polls the stored level each frame and rewrites the number, picture and tip only when a new valid
 * level appears.
 */
#include "menus/LoadingLevelFace.h"

#include <charconv>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(LoadingLevelFace)

void LoadingLevelFace::reflect(TypeBuilder<LoadingLevelFace>& t) {
    t.field(LV_MEMBER(LoadingLevelFace, LevelNumber))
        .field(LV_MEMBER(LoadingLevelFace, KindPicture))
        .field(LV_MEMBER(LoadingLevelFace, Tip))
        .field(LV_MEMBER(LoadingLevelFace, KindPictures))
        .field(LV_MEMBER(LoadingLevelFace, TipTerms))
        .field(LV_MEMBER(LoadingLevelFace, shownLevel));
}

void LoadingLevelFace::update() {
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    if (level == shownLevel || level < 1) return;
    // Remembered before the labels are set, so a level past the end of the lists is handled once
    // and not retried each frame.
    shownLevel = level;
    if (LevelNumber) {
        // A positive int has at most 10 digits, so the conversion always fits.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, level).ptr;
        LevelNumber->text.assign(digits, end);
    }
    // Level 1 uses index 0; the check above keeps level from being below 1, so the subtraction
    // cannot wrap.
    const auto k = static_cast<std::size_t>(level - 1);
    // A level beyond the lists keeps the last face rather than showing none.
    if (KindPicture && k < KindPictures.size()) KindPicture->sprite = KindPictures[k];
    if (Tip && k < TipTerms.size()) Tip->term = TipTerms[k];
}

}  // namespace lv
