#include "foundations/GotOSplash.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {
constexpr int kHasRunBefore = 6;
constexpr char kSplashScene[] = "Splash";
}  // namespace

LV_REFLECT(GotOSplash)

void GotOSplash::reflect(TypeBuilder<GotOSplash>& t) {
    t.field(LV_MEMBER(GotOSplash, ffakeSplash)).op(LV_MEMBER(GotOSplash, UpdateScene));
}

void GotOSplash::awake() {
    ProgressStore& store = Platform::storeOf(*this);
    if (store.getInt(ProgressKeys::firsttime) == kHasRunBefore) {
        if (ffakeSplash) {
            ffakeSplash->setActive(true);
        } else {
            Log::warn("GotOSplash has no cover to show");
        }
        engine().loadScene(kSplashScene);
    }
    // Only a store that never had the key learns that the game has now run once.
    if (!store.hasKey(ProgressKeys::firsttime))
        store.setInt(ProgressKeys::firsttime, kHasRunBefore);
}

void GotOSplash::UpdateScene() {
    engine().loadScene(kSplashScene);
}

}  // namespace lv
