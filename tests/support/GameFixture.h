#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/browser/RecordingBrowser.h"
#include "platform/journal/Journal.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/FileLocalization.h"
#include "platform/notices/ToastQueue.h"
#include "platform/settings/Settings.h"
#include "platform/store/MemoryProgressStore.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace lv::test {

// An engine with the game's platform: an in-memory store, the real localization on a temporary
// directory (language "English" unless a test sets another), the shaper, notices, journal, the
// shipped settings and a recording browser. Other slots (ads, vehicles ...) stay empty until a
// test fills them.
struct GameServices {
    TempDir dir;
    MemoryProgressStore store;
    FileLocalization localization{
        dir.path(), Settings::shippedDefaults().parent_path() / "localization" / "terms.json",
        "en_US.UTF-8"};
    ArabicShaper shaper;
    ToastQueue notices;
    Journal journal;
    Settings settings = Settings::load(dir.path());
    RecordingBrowser browser{journal};
    Platform platform;

    GameServices() {
        platform.store = &store;
        platform.localization = &localization;
        platform.shaper = &shaper;
        platform.notices = &notices;
        platform.settings = &settings;
        platform.journal = &journal;
        platform.browser = &browser;
        Journal* j = &journal;
        notices.setOnShown(
            [j](const ToastQueue::Shown& shown) { j->record("notices", shown.text); });
    }
};

// The services are a base so that they are built before the engine and outlive it: the engine's
// teardown still calls the components, which talk to them.
struct GameFixture : GameServices, EngineFixture {
    GameFixture() { platform.provideTo(engine); }
    void framesWithNotices(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            engine.frame(dt);
            notices.update(dt);
        }
    }
};

}  // namespace lv::test
