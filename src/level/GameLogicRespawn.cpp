// The level controller's respawn panel and the continue after a rewarded video.
#include "ads/AdsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ContinueResets.h"
#include "level/GameLogic.h"
#include "level/LevelCameraViews.h"
#include "level/RespawnTexts.h"
#include "platform/Platform.h"
#include "platform/localization/LocalizedText.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

// Stops a running level to offer a continue, and puts the level back in play when the continue is
// granted. RespawnCanvasShow hides the vehicle and swaps the screens, with texts chosen by the
// stored RespawnPref. BackToGame undoes this, then uses up the same stored value to refill the
// gauge or clear the damage. OnceBoolOfReswpawn links the two: it is set when the panel opens and
// cleared by the continue.
void chooseText(Platform* p, const TextSet& set, Text* label) {
    if (!label || !p || !p->localization || !p->shaper) return;
    LocalizedText::choose(*p->localization, *p->shaper, set, label->text);
}

}  // namespace

void GameLogic::RespawnCanvasShow() {
    // Already up: only a continue or a new level clears the flag.
    if (OnceBoolOfReswpawn) return;
    setVehicleObjectActive(false);
    if (AdsManager* a = ads()) {
        a->Onbannerhidetop();
        a->OnbannerhidebottomLeft();
        a->Onbannerhidetop();
        a->Onbannerrectanglehideleftright();
    }
    // Stays set while the offer is up; BackToGame clears it. The objective panel code reads the
    // same flag to tell whether the level is held.
    OnceTimeOfTimer = true;
    setActive(MainCanvas, false, "MainCanvas");
    setActive(RespawnPanel, true, "RespawnPanel");
    setActive(PauseCanvas, false, "PauseCanvas");
    setActive(ClearCanvas, false, "ClearCanvas");
    engine().time().timeScale = 1.0f;

    Platform* p = platform();
    const int offer = Platform::storeOf(*this).getInt(ProgressKeys::RespawnPref);
    // 2 picks the repair texts and 5 the refuel ones. With any other value the labels keep what
    // they had.
    if (offer == 2) {
        chooseText(p, RespawnTexts::repairTitle(), TitleOfRespawn);
        chooseText(p, RespawnTexts::repairDescription(), DescriptionOfRespawn);
    }
    setActive(WatchVideoNormal, true, "WatchVideoNormal");
    if (offer == 5) {
        chooseText(p, RespawnTexts::refuelDescription(), DescriptionOfRespawn);
        if (TitleOfRespawn) TitleOfRespawn->text = RespawnTexts::refuelTitle;
    }
    if (AdsManager* a = ads()) a->Onbannerrectanglehideleftright();
    OnceBoolOfReswpawn = true;
}

void GameLogic::BackToGame() {
    // A reward that arrives once the level is cleared or lost (after the player declined the
    // offer, the network sent it after the close) has nothing to continue: going on would take
    // the outcome screen away and leave a level that can neither clear nor fail again.
    if (onceTimeComp) {
        Log::info("GameLogic: the level is over; a late continue is ignored");
        return;
    }
    setVehicleObjectActive(true);
    if (AdsManager* a = ads()) {
        a->OnbannerhidebottomLeft();
        a->OnShowBannerTop();
    }
    OnceTimeOfTimer = false;
    OnceTimeOfTimerForCheck = false;

    if (vehicle_camera) {
        const auto& first = LevelCameraViews::afterContinue;
        setCamera(first.distance, first.height, first.angle);
        // In open country the first view stays. Elsewhere the standard view replaces it at once.
        if (!LevelCameraViews::isOpenCountry(scene().name())) {
            const auto& follow = LevelCameraViews::standard;
            setCamera(follow.distance, follow.height, follow.angle);
        }
    }

    ProgressStore& store = Platform::storeOf(*this);
    // The stored reason is set back to none once used, so a later continue does not refill again.
    if (store.getInt(ProgressKeys::RespawnPref) == ProgressCodes::RespawnPref::refuel) {
        if (FuelAnim && newAnim) {
            FuelAnim->setController(newAnim);
        } else {
            Log::warn(
                "GameLogic: no fuel gauge or fresh tank animation; the gauge is not refilled");
        }
        store.setInt(ProgressKeys::RespawnPref, ProgressCodes::RespawnPref::none);
    }

    setActive(MainCanvas, true, "MainCanvas");
    setActive(FailedCanvas, false, "FailedCanvas");
    setActive(PauseCanvas, false, "PauseCanvas");
    setActive(ClearCanvas, false, "ClearCanvas");
    setActive(RespawnPanel, false, "RespawnPanel");
    engine().time().timeScale = 1.0f;

    // Reads the store again. After a refuel it holds none, so one continue never does both.
    if (store.getInt(ProgressKeys::RespawnPref) == ProgressCodes::RespawnPref::repair) {
        if (DamageImage) DamageImage->setFillAmount(0.0f);
        store.setInt(ProgressKeys::RespawnPref, ProgressCodes::RespawnPref::none);
    }
    ContinueResets::runAll();
    // Lets the panel open again the next time the level is stopped.
    OnceBoolOfReswpawn = false;
    if (AdsManager* a = ads()) {
        a->OnShowBannerTop();
        a->HideBannerTopLeft();
    }
}

}  // namespace lv
