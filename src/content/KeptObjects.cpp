#include "ads/AdsManager.h"
#include "content/SceneCatalog.h"
#include "content/ads/AdsManagerObject.h"
#include "engine/core/Engine.h"

namespace lv {

// The ad manager's object, which the splash scene creates on a real launch: a scene opened on its
// own gets the one it would have had by then, started as the splash's first frame starts it. Its
// start brings up the ads SDK, and the next scene's screens ask for ads as they wake, before
// their own first frame.
void ensureKeptObjects(Engine& engine) {
    if (engine.keptScene().findObjectOfType<AdsManager>(true) != nullptr) return;
    // The open scene is about to be replaced, as the splash replaces the start scene; it goes
    // first, so that the frame below runs the new manager alone.
    engine.closeScene();
    buildAdsManagerObject(engine.keptScene());
    engine.frame(0.0f);
}

}  // namespace lv
