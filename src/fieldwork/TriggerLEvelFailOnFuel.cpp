/*
 * Decides what happens when fuel runs out. LevelOverCallOfGameLogic opens the refuel offer, and
 * the end of its countdown either reopens it or fails the level, depending on the spare offers
 * left. ShowRewardedAd starts the video instead, whose outcome returns through the callbacks bound
 * in awake to grantReward and RewardVideoAction, which resumes the game. The static once1 and
 * once3 let each report through once until start or a continue clears them.
 */
#include "fieldwork/TriggerLEvelFailOnFuel.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ContinueResets.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(TriggerLEvelFailOnFuel)

bool TriggerLEvelFailOnFuel::once1 = false;
// Both flags are static and outlive the scene, so start has to clear them as well as the continue.
bool TriggerLEvelFailOnFuel::once3 = false;

namespace {

// A continue lets the tank run out, and the countdown end, once more.
const bool continueClears = ContinueResets::add([] {
    TriggerLEvelFailOnFuel::once3 = false;
    TriggerLEvelFailOnFuel::once1 = false;
});

}  // namespace

void TriggerLEvelFailOnFuel::reflect(TypeBuilder<TriggerLEvelFailOnFuel>& t) {
    using T = TriggerLEvelFailOnFuel;
    // The rewardedAd property is read-only: it tells whether the flow holds an ad, and its setter
    // refuses any value.
    t.field(LV_MEMBER(T, GL))
        .property(
            "once1", [](const T&) { return once1; },
            [](T&, const Value& v) { return valueToBool(v, once1); })
        .property(
            "once3", [](const T&) { return once3; },
            [](T&, const Value& v) { return valueToBool(v, once3); })
        .field(LV_MEMBER(T, numberoftimes))
        .field(LV_MEMBER(T, respawncheck))
        .field(LV_MEMBER(T, FillImg))
        .field(LV_MEMBER(T, PercentageREspawn))
        .property(
            "rewardedAd", [](const T& c) { return c.flow_.rewardedAd() != nullptr; },
            [](T&, const Value&) { return false; })
        .field(LV_MEMBER(T, TempString))
        .field(LV_MEMBER(T, GiveReward))
        .field(LV_MEMBER(T, isRewardedAd))
        .op(LV_MEMBER(T, LevelOverCallOfGameLogic))
        .op(LV_MEMBER(T, LevelFAilAfterREspawnGameLogic))
        .op(LV_MEMBER(T, FailItPleasse))
        .op(LV_MEMBER(T, levelFailerAfterCompTime))
        .op(LV_MEMBER(T, ShowRewardedAd))
        .op(LV_MEMBER(T, RewardVideoAction))
        .op(LV_MEMBER(T, ShowRewardedWithFallback))
        .op(LV_MEMBER(T, CreateAndLoadRewardedAd))
        .op(LV_MEMBER(T, ShowPrimaryRewardedVideo))
        .op(LV_MEMBER(T, ShowFallbackRewardedVideo))
        .op(LV_MEMBER(T, HandleUserEarnedReward));
}

// Static because the constructor calls it to build the RewardedVideoScreen base, before this
// class's own members exist.
RewardedVideoFlow::Config TriggerLEvelFailOnFuel::flowConfig() {
    RewardedVideoFlow::Config config;
    config.primary = RewardedVideoFlow::PrimaryKind::OwnRewardedAd;
    config.createUnitKey = RewardedVideoFlow::kRewardedUnitA;
    config.reloadUnitKey = RewardedVideoFlow::kRewardedUnitB;
    config.checkDefaultPlacement = true;
    config.noticeReload = RewardedVideoFlow::NoticeReload::AfterOneSecond;
    config.noVideoText = RewardedVideoFlow::standardNoVideoText();
    return config;
}

TriggerLEvelFailOnFuel::TriggerLEvelFailOnFuel() : RewardedVideoScreen(flowConfig()) {}

// GiveReward, isRewardedAd and the text buffer are left out on purpose of the list and take their
// defaults, so a copy starts without a reward. A new field that should survive copying has to be
// added here.
TriggerLEvelFailOnFuel::TriggerLEvelFailOnFuel(const TriggerLEvelFailOnFuel& other)
    : Component(other),
      RewardedVideoScreen(other),
      GL(other.GL),
      numberoftimes(other.numberoftimes),
      respawncheck(other.respawncheck),
      FillImg(other.FillImg),
      PercentageREspawn(other.PercentageREspawn),
      TempString(other.TempString) {}

// Looks up the scene name as exact text; a scene not listed gets 0, so its first handled countdown
// end fails the level.
int TriggerLEvelFailOnFuel::spareOffersOf(const std::string& sceneName) {
    if (sceneName == "1") return 60;
    if (sceneName == "2") return 2;
    if (sceneName == "3") return 1;
    return 0;
}

// The callbacks capture this instance. A video that was earned and a fallback that finished lead
// to the same reward.
void TriggerLEvelFailOnFuel::awake() {
    flow_.bind(
        *this, TempString,
        {.earned = [this] { grantReward(); }, .fallbackFinished = [this] { grantReward(); }});
}

void TriggerLEvelFailOnFuel::start() {
    isRewardedAd = false;
    GiveReward = false;
    once3 = false;
    flow_.prepare();
    // Overwrites whatever was set through the reflected field, so the scene name alone decides the
    // count at start.
    numberoftimes = spareOffersOf(scene().name());
    GL = engine().findObjectOfType<GameLogic>();
    if (!GL) Log::warn("TriggerLEvelFailOnFuel: the scene has no GameLogic");
    once1 = false;
}

void TriggerLEvelFailOnFuel::update() {
    if (!respawncheck || !FillImg || !PercentageREspawn) return;
    // The fill is a fraction, so 0.456 becomes 45.6 and is shown as 46%. The 16 byte buffer holds
    // even the longest int with its percent sign.
    std::snprintf(percentText_, sizeof percentText_, "%d%%",
                  Mathf::roundToInt(FillImg->fillAmount() * 100.0f));
    // The text is assigned only when it differs, so an unchanged gauge leaves the label alone.
    if (PercentageREspawn->text != percentText_) PercentageREspawn->text = percentText_;
}

// The refuel code is stored before the panel opens, since a repair offer goes through the same
// RespawnCanvasShow. once1 is set even without a GameLogic, so repeated reports do not repeat the
// warning.
void TriggerLEvelFailOnFuel::LevelOverCallOfGameLogic() {
    if (once1) return;
    ProgressStore& store = Platform::storeOf(*this);
    store.setInt(ProgressKeys::RespawnPref, ProgressCodes::RespawnPref::refuel);
    if (GL) {
        GL->RespawnCanvasShow();
    } else {
        Log::warn("TriggerLEvelFailOnFuel: no GameLogic; the fuel offer is not shown");
    }
    once1 = true;
    store.setInt(ProgressKeys::RespawnPref, ProgressCodes::RespawnPref::refuel);
}

// Handles one countdown end, then ignores further ones until once3 is cleared. In scene "3" the
// count starts at 1: the first end lowers it to 0 and offers fuel again; after a continue, the
// next end finds 0 and fails the level.
void TriggerLEvelFailOnFuel::LevelFAilAfterREspawnGameLogic() {
    if (once3) return;
    if (numberoftimes <= 0) {
        failNow();
    } else {
        // Must be cleared before the call below, which would otherwise return at once because the
        // first offer left it set.
        once1 = false;
        --numberoftimes;
        LevelOverCallOfGameLogic();
    }
    once3 = true;
}

// Shared end of the countdown, FailItPleasse and levelFailerAfterCompTime.
void TriggerLEvelFailOnFuel::failNow() {
    if (GL) {
        // The fuel reason is written only while the level is undecided, so a reason recorded by an
        // earlier outcome is not replaced.
        if (!GL->levelDecided()) GL->ReasonOfLevelFailed = 3;
        GL->FailedCanvasShow();
    } else {
        Log::warn("TriggerLEvelFailOnFuel: no GameLogic; the level cannot be failed");
    }
}

void TriggerLEvelFailOnFuel::FailItPleasse() {
    failNow();
}

void TriggerLEvelFailOnFuel::levelFailerAfterCompTime() {
    failNow();
}

// On a decided level the offer is closed and neither the video nor the SceneNum entry is started
// or written.
void TriggerLEvelFailOnFuel::ShowRewardedAd() {
    // A decided level cannot be continued: a video now would be watched for nothing.
    if (GL && GL->levelDecided()) {
        Log::info("TriggerLEvelFailOnFuel: the level is over; no continue video");
        GL->closeContinueOffer();
        return;
    }
    ShowRewardedWithFallback();
    Platform::storeOf(*this).setInt(ProgressKeys::SceneNum, 1);
}

// GiveReward is set first, so it already reads true while RewardVideoAction runs.
void TriggerLEvelFailOnFuel::grantReward() {
    GiveReward = true;
    RewardVideoAction();
}

void TriggerLEvelFailOnFuel::RewardVideoAction() {
    // Marks that a reward arrived, not that the level went on; it stays true on the early returns
    // below.
    isRewardedAd = true;
    if (!GL) {
        Log::warn("TriggerLEvelFailOnFuel: no GameLogic; nothing to continue");
        return;
    }
    // The reward continues the level from the fuel offer. A second reward of one video, or one
    // that comes after the level went on, finds no offer up: it leaves the game as it is (the
    // player may have paused meanwhile).
    if (!GL->OnceBoolOfReswpawn) {
        Log::info("TriggerLEvelFailOnFuel: a reward with no fuel offer up continues nothing");
        return;
    }
    GL->BackToGame();
}

void TriggerLEvelFailOnFuel::HandleUserEarnedReward() {
    flow_.HandleUserEarnedReward();
}

}  // namespace lv
