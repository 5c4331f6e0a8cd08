/*
 * Plays a rewarded video from the primary SDK or the fallback service and passes the reward to the
 * owner's hooks. A screen calls bind first, then prepare; ShowRewardedWithFallback picks the
 * source, and SDK events come back later through HandleUserEarnedReward or HandleShowResult. Those
 * callbacks reach the flow through a weak pointer to guard_, whose inner pointer the destructor
 * clears. Methods that need a service look it up anew through platform(), which gives null while
 * the flow is unbound.
 */
#include "ads/RewardedVideoFlow.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/ads/AdsPlatform.h"
#include "platform/ads/FallbackAdsSdk.h"
#include "platform/ads/PrimaryAdsSdk.h"
#include "platform/localization/LocalizedText.h"
#include "platform/notices/ShowNotice.h"
#include "platform/settings/Settings.h"

namespace lv {

// C++ requires these designators in the order in which TextSet declares its fields, and leaving
// one out still compiles, so a new language has to be added to each set by hand.
TextSet RewardedVideoFlow::standardNoVideoText() {
    return TextSet{.English = "Sorry! No Video Avalible",
                   .French = "Désolé! Aucune vidéo disponible",
                   .Chinese = "抱歉! 没有可用的视频",
                   .Portuguese = "Desculpa! Nenhum vídeo disponível",
                   .Russian = "Сожалею! Нет доступных видео",
                   .Hindi = "माफ़ करना! कोई वीडियो उपलब्ध नहीं",
                   .Spanish = "Lo siento! No hay video disponible",
                   .Arabic = "آسف! لا يوجد فيديو متاح",
                   .japanese = "ごめんなさい！ ビデオはありません"};
}

TextSet RewardedVideoFlow::garageNoVideoText() {
    return TextSet{.English = "Sorry ! No video avalible",
                   .French = "Désolé, aucune vidéo n'est disponible",
                   .Chinese = "抱歉，没有视频",
                   .Portuguese = "Desculpe Nenhum Vídeo Disponível",
                   .Russian = "Извините, видео недоступно",
                   .Hindi = "क्षमा करें, कोई वीडियो उपलब्ध नहीं है",
                   .Spanish = "Lo sentimos, vídeo no disponible",
                   .Arabic = "آسف ! لا يوجد فيديو متاح",
                   .japanese = "ごめんなさい ！ 利用できるビデオはありません"};
}

TextSet RewardedVideoFlow::adManagerNoVideoText() {
    const std::string text = "Sorry! No Video Avalible";
    return TextSet{.English = text,
                   .French = text,
                   .Chinese = text,
                   .Portuguese = text,
                   .Russian = text,
                   .Hindi = text,
                   .Spanish = text,
                   .Arabic = text,
                   .japanese = text};
}

RewardedVideoFlow::RewardedVideoFlow(Config config)
    : config_(std::move(config)), guard_(std::make_shared<Guard>(Guard{this})) {}

// The copy needs a guard of its own: with a shared one, rewards from the copy's ads would go to
// the original flow, and destroying either would silence both. The copy cannot reach the ads
// service until it is bound itself.
RewardedVideoFlow::RewardedVideoFlow(const RewardedVideoFlow& other)
    : config_(other.config_), guard_(std::make_shared<Guard>(Guard{this})) {}

RewardedVideoFlow::~RewardedVideoFlow() {
    // Clearing the pointer also covers a handler that has the guard locked at this moment, when
    // the weak pointer has not yet expired.
    guard_->flow = nullptr;
}

// Only the addresses of owner and messageField are kept, so both must live as long as the flow is
// used.
void RewardedVideoFlow::bind(Component& owner, std::string& messageField, Hooks hooks) {
    owner_ = &owner;
    message_ = &messageField;
    hooks_ = std::move(hooks);
}

// A non-null result means that ads is set too, and callers use p->ads without a check. Settings,
// notices, localization and shaper may still be null and are tested where they are used.
Platform* RewardedVideoFlow::platform() const {
    if (!owner_) {
        Log::warn("a rewarded video flow was used before it was bound to its screen");
        return nullptr;
    }
    Platform* p = Platform::find(owner_->engine());
    if (!p || !p->ads) {
        Log::warn("no ads service: the rewarded video is skipped");
        return nullptr;
    }
    return p;
}

void RewardedVideoFlow::prepare() {
    if (config_.primary == PrimaryKind::SharedRewardBasedVideo) {
        attachShared();
        return;
    }
    createAndLoad(config_.createUnitKey, Handlers::All, AdRequest{});
}

void RewardedVideoFlow::attachShared() {
    Platform* p = platform();
    // The shared object keeps its handlers, so attaching twice would run the earned hook twice for
    // one video. The flag lets prepare and each later reload call this method freely.
    if (!p || sharedAttached_) return;
    shared_ = &p->ads->primary().RewardBasedVideo();
    sharedAttached_ = true;
    std::weak_ptr<Guard> weak = guard_;
    auto alive = [weak]() -> RewardedVideoFlow* {
        auto g = weak.lock();
        return g ? g->flow : nullptr;
    };
    shared_->OnAdLoaded.add([] { Log::info("HandleRewardBasedVideoLoaded"); });
    shared_->OnAdFailedToLoad.add(
        [](const std::string& why) { Log::info("HandleRewardBasedVideoFailedToLoad: " + why); });
    shared_->OnAdOpening.add([] { Log::info("HandleRewardBasedVideoOpened"); });
    shared_->OnAdStarted.add([] { Log::info("HandleRewardBasedVideoStarted"); });
    shared_->OnAdRewarded.add([alive](const Reward&) {
        if (RewardedVideoFlow* flow = alive()) flow->HandleUserEarnedReward();
    });
    shared_->OnAdClosed.add([] { Log::info("HandleRewardBasedVideoClosed"); });
    shared_->OnAdLeavingApplication.add([] { Log::info("HandleRewardBasedVideoLeftApplication"); });
}

void RewardedVideoFlow::createAndLoad(const std::string& unitKey, Handlers handlers,
                                      const AdRequest& request) {
    Platform* p = platform();
    if (!p) return;
    const std::string unit = p->settings ? p->settings->getString(unitKey) : std::string();
    if (unit.empty()) Log::warn("no rewarded ad unit under " + unitKey);
    // The previous ad is only dropped here: it keeps its handlers, so one that is showing still
    // reports its reward.
    rewardedAd_ = p->ads->primary().CreateRewardedAd(unit);
    std::weak_ptr<Guard> weak = guard_;
    auto alive = [weak]() -> RewardedVideoFlow* {
        auto g = weak.lock();
        return g ? g->flow : nullptr;
    };
    RewardedAd& ad = *rewardedAd_;
    ad.OnAdLoaded.add([] { Log::info("HandleRewardedAdLoaded"); });
    ad.OnUserEarnedReward.add([alive](const Reward&) {
        if (RewardedVideoFlow* flow = alive()) flow->HandleUserEarnedReward();
    });
    ad.OnAdClosed.add([] { Log::info("HandleRewardedAdClosed"); });
    if (handlers == Handlers::All) {
        ad.OnAdFailedToLoad.add(
            [](const std::string& why) { Log::info("HandleRewardedAdFailedToLoad: " + why); });
        ad.OnAdOpening.add([] { Log::info("HandleRewardedAdOpening"); });
        ad.OnAdFailedToShow.add(
            [](const std::string& why) { Log::info("HandleRewardedAdFailedToShow: " + why); });
    }
    // Loading comes last so that the handlers are in place before the ad can report anything.
    ad.LoadAd(request);
}

void RewardedVideoFlow::CreateAndLoadRewardedAd() {
    if (config_.primary == PrimaryKind::SharedRewardBasedVideo) {
        Platform* p = platform();
        if (!p) return;
        attachShared();
        // The unit is read in place, without a copy: this runs at every request of the video.
        const std::string* unit = p->settings ? p->settings->find(config_.reloadUnitKey) : nullptr;
        if (!unit || unit->empty()) Log::warn("no rewarded ad unit under " + config_.reloadUnitKey);
        // Both arms of the conditional below are const string lvalues, so no temporary is built; a
        // literal there would force a copy of the unit on each call.
        static const std::string kNoUnit;
        shared_->LoadAd(config_.reloadRequest, unit ? *unit : kNoUnit);
        return;
    }
    createAndLoad(config_.reloadUnitKey, Handlers::Reload, config_.reloadRequest);
}

bool RewardedVideoFlow::primaryLoaded() const {
    if (config_.primary == PrimaryKind::SharedRewardBasedVideo) {
        // Before attachShared has run, the SDK object is asked directly and no handlers are
        // attached.
        if (shared_) return shared_->IsLoaded();
        Platform* p = platform();
        return p && p->ads->primary().RewardBasedVideo().IsLoaded();
    }
    return rewardedAd_ && rewardedAd_->IsLoaded();
}

void RewardedVideoFlow::ShowRewardedWithFallback() {
    Platform* p = platform();
    if (!p) return;
    if (primaryLoaded()) {
        ShowPrimaryRewardedVideo();
        // The next video starts loading while this one is still on screen.
        CreateAndLoadRewardedAd();
        return;
    }
    // This branch requests no new primary ad; in this method a reload follows only a primary video
    // or, if noticeReload asks for it, a notice.
    if (p->ads->fallback().IsReady(kFallbackPlacement)) {
        ShowFallbackRewardedVideo();
        return;
    }
    showNoVideoNotice();
    switch (config_.noticeReload) {
        case NoticeReload::None:
            break;
        case NoticeReload::AtOnce:
            CreateAndLoadRewardedAd();
            break;
        case NoticeReload::AfterOneSecond:
            // owner_ is set here because platform() returned non-null above. The name must match
            // the operation the owner registers, so it depends on the kind of primary ad.
            owner_->invoke(config_.primary == PrimaryKind::SharedRewardBasedVideo
                               ? "RequestRewardBasedVideo"
                               : "CreateAndLoadRewardedAd",
                           1.0f);
            break;
    }
}

void RewardedVideoFlow::showNoVideoNotice() {
    Platform* p = platform();
    if (!p || !message_) return;
    // Without these two services *message_ keeps what it held before, and that is the text the
    // notice shows.
    if (p->localization && p->shaper) {
        LocalizedText::choose(*p->localization, *p->shaper, config_.noVideoText, *message_);
    }
    if (p->notices) {
        showNotice(*p->notices, *message_);
    } else {
        Log::warn("no notices service: the no-video notice is skipped");
    }
}

void RewardedVideoFlow::ShowPrimaryRewardedVideo() {
    // Tested again because screens also call this method directly, not only through
    // ShowRewardedWithFallback.
    if (primaryLoaded()) {
        if (config_.primary == PrimaryKind::SharedRewardBasedVideo) {
            shared_->Show();
        } else {
            rewardedAd_->Show();
        }
        return;
    }
    if (config_.primaryFallsThrough) ShowFallbackRewardedVideo();
}

void RewardedVideoFlow::ShowFallbackRewardedVideo() {
    Platform* p = platform();
    if (!p) return;
    FallbackAdsSdk& fallback = p->ads->fallback();
    // IsReady() without a name asks about the default placement, while the one shown is
    // kFallbackPlacement. A false answer ends the call with no notice and no hook.
    if (config_.checkDefaultPlacement && !fallback.IsReady()) return;
    std::weak_ptr<Guard> weak = guard_;
    fallback.Show(kFallbackPlacement, [weak](ShowResult result) {
        if (auto g = weak.lock(); g && g->flow) g->flow->HandleShowResult(result);
    });
}

void RewardedVideoFlow::HandleShowResult(ShowResult result) {
    if (result != ShowResult::Finished) {
        Log::info(std::string("the fallback video ended ") + showResultName(result) +
                  ": no reward");
        return;
    }
    // Calling an empty std::function throws, so a hook the owner left out is skipped.
    if (hooks_.fallbackFinished) hooks_.fallbackFinished();
}

void RewardedVideoFlow::HandleUserEarnedReward() {
    if (hooks_.earned) hooks_.earned();
}

}  // namespace lv
