#pragma once

#include <memory>

namespace lv {

class Component;
class Engine;
class ProgressStore;
class Localization;
class ArabicShaper;
class Notices;
class Settings;
class Journal;
class Browser;
class AdsPlatform;
class Analytics;
class PushService;
class DailyRewardsTimer;
class ShareService;
class VehicleService;
class WebDownloader;

// The device services a game component talks to, handed to the engine by the app (tests hand in
// fakes) through `provideTo`. Components reach it through their engine, and the progress store
// through the one accessor: Platform::storeOf(*this).getInt("coins").
struct Platform {
    ProgressStore* store = nullptr;
    Localization* localization = nullptr;
    ArabicShaper* shaper = nullptr;
    Notices* notices = nullptr;
    Settings* settings = nullptr;
    Journal* journal = nullptr;
    Browser* browser = nullptr;
    AdsPlatform* ads = nullptr;  // primary and fallback ad SDKs
    Analytics* analytics = nullptr;
    PushService* push = nullptr;
    DailyRewardsTimer* dailyRewards = nullptr;
    ShareService* share = nullptr;
    VehicleService* vehicles = nullptr;  // the player's vehicle, its camera, the control mode
    WebDownloader* web = nullptr;        // pictures fetched from web addresses

    // Hands the platform to the engine's components, the one wiring the host and the test
    // fixtures share. A platform without a progress store is given an in-memory one (and the
    // fault logged), so no component tests for it; term-bound labels follow the localization.
    void provideTo(Engine& engine);

    static Platform& of(const Component& component);
    static Platform* find(Engine& engine);
    // The progress store of the component's platform; never missing once provided.
    static ProgressStore& storeOf(const Component& component);
    static ProgressStore& storeOf(Engine& engine);

private:
    std::shared_ptr<ProgressStore> fallbackStore_;
};

}  // namespace lv
