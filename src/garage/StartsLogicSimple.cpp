/*
 * Gives the level buttons their star pictures in two passes at start: the first writes a count for
 * each image to the store, the second reads the counts back and picks the pictures.
 */
#include "garage/StartsLogicSimple.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(StartsLogicSimple)

void StartsLogicSimple::reflect(TypeBuilder<StartsLogicSimple>& t) {
    t.field(LV_MEMBER(StartsLogicSimple, allImages)).field(LV_MEMBER(StartsLogicSimple, star));
}

void StartsLogicSimple::start() {
    ProgressStore& store = Platform::storeOf(*this);
    const int count = static_cast<int>(allImages.size());
    // Counts already stored under these keys are overwritten on every start.
    for (int i = 0; i < count; ++i)
        store.setInt(numberedKey(ProgressKeys::level, i), i % 2 == 0 ? 3 : 1);
    for (int i = 0; i < count; ++i) {
        const int stars = store.getInt(numberedKey(ProgressKeys::level, i));
        Image* image = allImages[static_cast<std::size_t>(i)];
        if (!image || stars < 1 || stars > 4) continue;
        // Counts begin at 1 and pictures at 0, so 3 stars picks star[2]; with only two pictures
        // the image keeps its sprite.
        const auto pick = static_cast<std::size_t>(stars - 1);
        if (pick < star.size()) {
            image->sprite = star[pick];
        } else {
            Log::warn("star display has no picture for " + std::to_string(stars) + " stars");
        }
    }
}

}  // namespace lv
