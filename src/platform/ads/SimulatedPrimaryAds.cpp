/*
 * Simulates the primary ads SDK by making ad objects and acting as the backend they call to load
 * and show. A load settles its fill at once but posts the answer to the event queue, where
 * deliverLoad sets the ad's state and raises its events. A show needs a loaded ad and a free
 * screen; the screen's callbacks then raise the opening, the reward and the close. Queued work
 * holds a shared_ptr to its ad, so the ad stays alive until its events are out. Chaos mode draws
 * fills, delays and endings from one seeded generator.
 */
#include "platform/ads/SimulatedPrimaryAds.h"

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdScreen.h"
#include "platform/journal/Journal.h"

namespace lv {

SimulatedPrimaryAds::SimulatedPrimaryAds(const Settings& settings, Journal& journal,
                                         AdEventQueue& queue, AdScreen& screen,
                                         double fullScreenSeconds)
    : settings_(settings),
      journal_(journal),
      queue_(queue),
      screen_(screen),
      fullScreenSeconds_(fullScreenSeconds) {
    random_.seed(settings_.chaosSeed());
    line_.reserve(kLineReserve);
}

void SimulatedPrimaryAds::recordSdk(std::string_view call) {
    journal_.record("sdk", compose("primary", call));
}

void SimulatedPrimaryAds::record(const AdObject& ad, std::string_view call) {
    journal_.record("sdk", compose(ad.label(), call));
}

// The returned view points into line_, so it holds only until the next call, and the call argument
// must not be a view of an earlier result.
std::string_view SimulatedPrimaryAds::compose(std::string_view who, std::string_view call) {
    // One line buffer kept for every entry, so a load or an event builds no text of its own.
    line_.assign(who);
    line_ += ' ';
    line_.append(call);
    return line_;
}

void SimulatedPrimaryAds::Initialize(const std::string& appId) {
    recordSdk("Initialize");
    if (appId.empty()) Log::warn("the primary ads SDK was started without an application id");
    initialized_ = true;
}

void SimulatedPrimaryAds::SetAppPauseOnBackground(bool pause) {
    recordSdk(pause ? "SetAppPauseOnBackground true" : "SetAppPauseOnBackground false");
}

std::shared_ptr<BannerView> SimulatedPrimaryAds::CreateBanner(const std::string& unitId,
                                                              AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerView>(*this, unitId, ++serial_, size, position);
    const char* sizeName = size.kind == AdSize::Kind::MediumRectangle ? "rectangle"
                           : size.kind == AdSize::Kind::FullWidth     ? "full-width"
                                                                      : "banner";
    record(*banner, std::string("Create ") + sizeName + " " + positionName(position));
    // Banners belong to their creators and the list holds weak pointers, so dead entries are
    // dropped here to keep it from growing with every banner made.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> SimulatedPrimaryAds::CreateInterstitial(const std::string& unitId) {
    auto ad = std::make_shared<InterstitialAd>(*this, unitId, ++serial_);
    record(*ad, "Create");
    return ad;
}

std::shared_ptr<RewardedAd> SimulatedPrimaryAds::CreateRewardedAd(const std::string& unitId) {
    auto ad = std::make_shared<RewardedAd>(*this, unitId, ++serial_);
    record(*ad, "Create");
    return ad;
}

std::shared_ptr<AdLoader> SimulatedPrimaryAds::CreateAdLoader(const std::string& unitId) {
    auto ad = std::make_shared<AdLoader>(*this, unitId, ++serial_);
    record(*ad, "Create");
    return ad;
}

RewardBasedVideoAd& SimulatedPrimaryAds::RewardBasedVideo() {
    // Made on first use and held by shared_ptr, because load and show call shared_from_this on it.
    if (!shared_) shared_ = std::make_shared<RewardBasedVideoAd>(*this, ++serial_);
    return *shared_;
}

// The pointers are borrowed: each lock ends with its turn of the loop, so use them before any
// owner lets its banner go.
void SimulatedPrimaryAds::displayedBanners(std::vector<const BannerView*>& out) const {
    out.clear();
    for (const auto& weak : banners_) {
        if (auto banner = weak.lock(); banner && banner->displayed()) out.push_back(banner.get());
    }
}

void SimulatedPrimaryAds::load(AdObject& ad, const AdRequest&) {
    if (!initialized_) Log::warn(ad.label() + " loads before the ads SDK was started");
    const bool chaos = settings_.chaos();
    // The fill is decided now, not at delivery, so a setting changed while the load is under way
    // does not alter it.
    const bool filled = chaos ? random_() % 3 != 0 : settings_.primaryFills(random_);
    const int generation = ad.loadGeneration();
    auto self = ad.shared_from_this();
    queue_.post(chaos ? chaosDelay(1.5) : settings_.primaryLatency(),
                [this, self, generation, filled] { deliverLoad(self, generation, filled); });
}

void SimulatedPrimaryAds::deliverLoad(const std::shared_ptr<AdObject>& ad, int generation,
                                      bool filled) {
    // A destroyed ad, or one loaded again since, hears nothing of this load.
    if (ad->destroyed() || generation != ad->loadGeneration()) return;
    // An ad on screen keeps its Showing state whatever a load reports; a fill is only noted in
    // loadedBehindShow for closeShown to apply.
    const bool showing = ad->state() == AdObject::State::Showing;
    if (!filled) {
        if (!showing) ad->setState(AdObject::State::FailedToLoad);
        record(*ad, "event failed-to-load");
        ad->OnAdFailedToLoad.raise("No fill");
        return;
    }
    if (showing) {
        ad->loadedBehindShow = true;
    } else {
        ad->setState(AdObject::State::Loaded);
    }
    record(*ad, "event loaded");
    ad->OnAdLoaded.raise();
    if (ad->kind() == AdObject::Kind::NativeLoader) {
        static_cast<AdLoader&>(*ad).OnUnifiedNativeAdLoaded.raise(testNativeAd());
    }
}

void SimulatedPrimaryAds::show(AdObject& ad) {
    auto self = ad.shared_from_this();
    auto refuse = [this, self](const char* why) {
        Log::info(self->label() + " cannot be shown: " + why);
        std::string reason = why;
        // Only the event waits for the queue; the ad's state is left as it was, so a loaded ad
        // refused because of a busy screen can still be shown later.
        queue_.post(0.0, [this, self, reason] {
            record(*self, "event failed-to-show");
            self->raiseFailedToShow(reason);
        });
    };
    if (ad.destroyed()) return refuse("destroyed");
    if (ad.state() != AdObject::State::Loaded) return refuse("not loaded");
    if (screen_.busy()) return refuse("another ad is on screen");
    ad.setState(AdObject::State::Showing);
    // Read at opening and captured, so the reward follows the setting as it stood when the show
    // began.
    const bool earns = settings_.primaryEarns();
    if (settings_.chaos() && random_() % 4 == 0) failLoadLater(self);
    screen_.open(
        ad.label(), fullScreenSeconds_,
        [this, self] {
            record(*self, "event opening");
            self->raiseOpened();
            self->raiseStarted();
        },
        [this, self, earns](bool completed) {
            if (settings_.chaos()) return endInChaos(self, completed);
            if (completed && earns) {
                record(*self, "event earned-reward");
                self->raiseRewarded(Reward{});
            }
            closeShown(self);
        });
}

// Ends a show. An ad loaded again meanwhile becomes Loaded and can be shown at once, otherwise
// Shown, which needs a new load. A destroyed ad keeps its state, yet its close is still raised.
void SimulatedPrimaryAds::closeShown(const std::shared_ptr<AdObject>& ad) {
    if (!ad->destroyed()) {
        ad->setState(ad->loadedBehindShow ? AdObject::State::Loaded : AdObject::State::Shown);
    }
    ad->loadedBehindShow = false;
    record(*ad, "event closed");
    ad->OnAdClosed.raise();
}

double SimulatedPrimaryAds::chaosDelay(double most) {
    return std::uniform_real_distribution<double>(0.0, most)(random_);
}

void SimulatedPrimaryAds::endInChaos(const std::shared_ptr<AdObject>& ad, bool completed) {
    // What real networks have been seen to send: no reward for a video watched to the end, two
    // rewards for one, a reward only after the close, each at a frame boundary of its own.
    int rewards = completed ? 1 : 0;
    // Of six draws, 0 gives no reward, 1 gives two even after an early close, and 2 to 5 keep the
    // count: one if completed, else none.
    switch (random_() % 6) {
        case 0:
            rewards = 0;
            break;
        case 1:
            rewards = 2;
            break;
        default:
            break;
    }
    const bool rewardsAfterClose = random_() % 3 == 0;
    std::vector<std::function<void()>> steps;
    auto reward = [this, ad] {
        record(*ad, "event earned-reward");
        ad->raiseRewarded(Reward{});
    };
    if (!rewardsAfterClose) steps.insert(steps.end(), rewards, reward);
    steps.push_back([this, ad] { closeShown(ad); });
    if (rewardsAfterClose) steps.insert(steps.end(), rewards, reward);
    // The first now, at this boundary; the rest later, in this order.
    steps.front()();
    double at = 0.0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // Delays add up so that no step falls due before the one ahead of it: draws of 0.3 and 0.1
        // post at 0.3 and 0.4, whereas 0.1 on its own would overtake.
        at += chaosDelay(0.4);
        queue_.post(at, steps[i]);
    }
}

// The generation is read at delivery, so it always matches and only a destroyed ad stays silent.
// If the show has ended by then, the ad moves to FailedToLoad.
void SimulatedPrimaryAds::failLoadLater(const std::shared_ptr<AdObject>& ad) {
    // A load the SDK still had under way reports its failure while the ad shows, or after.
    queue_.post(chaosDelay(1.0), [this, ad] { deliverLoad(ad, ad->loadGeneration(), false); });
}

std::shared_ptr<NativeAd> SimulatedPrimaryAds::testNativeAd() {
    auto ad = std::make_shared<NativeAd>();
    ad->headline = "Loamvale Seed Co.";
    ad->body = "Sturdy seed for every field. Test ad.";
    ad->callToAction = "Install";
    ad->iconTexture = "ads/native_icon";
    ad->adChoicesLogoTexture = "ads/adchoices";
    ad->imageTextures = {"ads/native_image"};
    return ad;
}

}  // namespace lv
