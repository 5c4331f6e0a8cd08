/*
 * Pays coins for a watched rewarded video through a shared video flow. The button's click and the
 * load three seconds after awake both reach the flow through methods looked up by name, and the
 * flow reports back through two callbacks that end in the same payout. The payout writes the store
 * first, then has the level controller redraw, and finally raises toast_show, which the next
 * update turns into a notice.
 */
#include "menus/DoubleCoinReward.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/notices/ShowNotice.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

constexpr int kCoinsPerLevel = 50;

// The ad is first created from unit B but reloaded from unit A, and the default placement is not
// checked.
RewardedVideoFlow::Config doublingVideo() {
    RewardedVideoFlow::Config c;
    c.createUnitKey = RewardedVideoFlow::kRewardedUnitB;
    c.reloadUnitKey = RewardedVideoFlow::kRewardedUnitA;
    c.checkDefaultPlacement = false;
    c.noticeReload = RewardedVideoFlow::NoticeReload::AfterOneSecond;
    c.noVideoText = RewardedVideoFlow::standardNoVideoText();
    return c;
}

}  // namespace

LV_REFLECT(DoubleCoinReward)

void DoubleCoinReward::reflect(TypeBuilder<DoubleCoinReward>& t) {
    using D = DoubleCoinReward;
    reflectRewardTextFields(t);
    t.field(LV_MEMBER(D, TempString))
        .field(LV_MEMBER(D, toast_show))
        .property(
            "rewardedAd",
            [](const D& d) {
                // Reports the ad's state as text: "none" without an ad object, "loaded" once the
                // primary video is ready, otherwise "loading". The setter refuses every write.
                return std::string(!d.flow_.rewardedAd()     ? "none"
                                   : d.flow_.primaryLoaded() ? "loaded"
                                                             : "loading");
            },
            [](D&, const Value&) { return false; })
        .op(LV_MEMBER(D, TaskOnClick))
        .op(LV_MEMBER(D, ShowRewardedWithFallback))
        .op(LV_MEMBER(D, CreateAndLoadRewardedAd))
        .op(LV_MEMBER(D, ShowPrimaryRewardedVideo))
        .op(LV_MEMBER(D, ShowFallbackRewardedVideo))
        .op(LV_MEMBER(D, HandleUserEarnedReward));
}

DoubleCoinReward::DoubleCoinReward() : RewardedVideoScreen(doublingVideo()) {}

void DoubleCoinReward::awake() {
    Platform& p = Platform::of(*this);
    chooseRealTexts(*p.localization, *p.shaper);
    // Both endings pay the same amount: the reward of the primary ad and the finish of the
    // fallback video. The callbacks are bound before prepare, so the flow has them from the start.
    flow_.bind(*this, TempString,
               {.earned = [this] { reward(); }, .fallbackFinished = [this] { reward(); }});
    flow_.prepare();
    if (Button* button = gameObject().getComponent<Button>()) {
        button->onClick.add(gameObject(), "DoubleCoinReward", "TaskOnClick");
    } else {
        Log::warn("DoubleCoinReward has no button on its object");
    }
    invoke("CreateAndLoadRewardedAd", 3.0f);
}

void DoubleCoinReward::update() {
    if (!toast_show) return;
    // Lowered before the notice is shown, so one payout gives one notice.
    toast_show = false;
    showNotice(*Platform::of(*this).notices, RealText);
}

void DoubleCoinReward::reward() {
    ProgressStore& store = Platform::storeOf(*this);
    const int coins = store.getInt(ProgressKeys::coins);
    const int level = store.getInt(ProgressKeys::LevelReal);
    // At level 7 this adds 50 * 7 = 350 coins. The cast makes the multiplication 64-bit, since in
    // int it would overflow from level 42949673 on.
    store.setInt(ProgressKeys::coins,
                 CoinSum::add(coins, static_cast<long long>(kCoinsPerLevel) * level));
    if (GameLogic* logic = engine().findObjectOfType<GameLogic>()) {
        logic->ShowMeStats();
    } else {
        Log::warn("coin doubling: no level controller to redraw the figures");
    }
    toast_show = true;
}

void DoubleCoinReward::TaskOnClick() {
    ShowRewardedWithFallback();
}
void DoubleCoinReward::HandleUserEarnedReward() {
    reward();
}
void DoubleCoinReward::HandleShowResult(ShowResult result) {
    flow_.HandleShowResult(result);
}

}  // namespace lv
