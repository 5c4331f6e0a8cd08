#include <chrono>
#include <functional>
#include <memory>

#include "app/GameHost.h"
#include "app/install/Installers.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"
#include "platform/dailyrewards/SimulatedWallClock.h"
#include "platform/dailyrewards/SystemWallClock.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/Localization.h"
#include "platform/notices/ToastQueue.h"
#include "platform/settings/Settings.h"
#include "platform/share/ClipboardShareService.h"
#include "platform/share/RecordingShareService.h"

namespace lv {

// The services of the menus: the daily-rewards timer (its claims in its own file of the data
// directory, its list of days from the shipped data) and sharing (the journal in headless runs,
// the clipboard on the desktop).
void installScreenServices(GameHost& host) {
    Platform& platform = host.platform();

    // The reward timers' clock: the device's for the game as played, else the run's own, which
    // moves with every frame the host plays (at the frame's full length, as a device's clock
    // would, even when the engine shortens a long frame).
    WallClock* clock = nullptr;
    std::function<void(std::chrono::seconds)> setOffset;
    if (host.options().deviceClock) {
        auto& device = host.keep(std::make_shared<SystemWallClock>(host.options().deviceTime));
        clock = &device;
        setOffset = [&device](std::chrono::seconds s) { device.setOffset(s); };
    } else {
        auto& run = host.keep(std::make_shared<SimulatedWallClock>(
            SimulatedWallClock::startFor(host.options().clockSeed)));
        run.advance(host.options().clockPlayed);
        host.addFrameHook([&run](float dt) { run.advance(dt); });
        clock = &run;
        setOffset = [&run](std::chrono::seconds s) { run.setOffset(s); };
    }
    // QA moves either clock with the setting clock.offset_seconds (the driver's `setting`),
    // taken at start-up and at every scene change, so a frame never reads settings.
    Settings& settings = host.settings();
    auto applyOffset = [setOffset, &settings] {
        setOffset(std::chrono::seconds(settings.getInt("clock.offset_seconds", 0)));
    };
    applyOffset();
    host.engine().addSceneListener([applyOffset](Scene&) { applyOffset(); });
    const auto days = DailyRewardsTimer::loadRewards(Settings::shippedDefaults().parent_path() /
                                                     "menus" / "daily_rewards.json");
    platform.dailyRewards = &host.keep(std::make_shared<DailyRewardsTimer>(
        *clock, days, host.dataDir() / DailyRewardsTimer::kFileName));

    if (host.options().headless) {
        platform.share = &host.keep(std::make_shared<RecordingShareService>(host.journal()));
    } else {
        platform.share = &host.keep(std::make_shared<ClipboardShareService>(
            host.journal(), host.notices(), *platform.localization, *platform.shaper));
    }
}

}  // namespace lv
