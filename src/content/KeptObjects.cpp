#include "ads/AdsManager.h"
#include "content/SceneCatalog.h"
#include "content/ads/AdsManagerObject.h"
#include "engine/core/Engine.h"

namespace lv {

// The ad manager's object, which the splash scene creates on a real launch: a scene opened on its
// own gets the one it would have had by then.
void ensureKeptObjects(Engine& engine) {
    if (engine.keptScene().findObjectOfType<AdsManager>(true) != nullptr) return;
    buildAdsManagerObject(engine.keptScene());
}

}  // namespace lv
