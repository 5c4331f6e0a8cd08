#include <chrono>
#include <memory>

#include "app/GameHost.h"
#include "app/install/Installers.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"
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

    // QA moves the reward timers' clock with the setting clock.offset_seconds (the driver's
    // `setting`), taken at start-up and at every scene change, so a frame never reads settings.
    auto& clock = host.keep(std::make_shared<SystemWallClock>());
    Settings& settings = host.settings();
    auto applyOffset = [&clock, &settings] {
        clock.setOffset(std::chrono::seconds(settings.getInt("clock.offset_seconds", 0)));
    };
    applyOffset();
    host.engine().addSceneListener([applyOffset](Scene&) { applyOffset(); });
    const auto days = DailyRewardsTimer::loadRewards(Settings::shippedDefaults().parent_path() /
                                                     "menus" / "daily_rewards.json");
    platform.dailyRewards = &host.keep(std::make_shared<DailyRewardsTimer>(
        clock, days, host.dataDir() / DailyRewardsTimer::kFileName));

    if (host.options().headless) {
        platform.share = &host.keep(std::make_shared<RecordingShareService>(host.journal()));
    } else {
        platform.share = &host.keep(std::make_shared<ClipboardShareService>(
            host.journal(), host.notices(), *platform.localization, *platform.shaper));
    }
}

}  // namespace lv
