#include "app/GameHost.h"

#include <cstdio>

#include "app/install/Installers.h"
#include "content/SceneCatalog.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/browser/DesktopBrowser.h"
#include "platform/browser/RecordingBrowser.h"
#include "platform/data/ShippedData.h"
#include "platform/journal/Journal.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/FileLocalization.h"
#include "platform/log/DataDirectory.h"
#include "platform/log/FileLogSink.h"
#include "platform/notices/Toast.h"
#include "platform/notices/ToastQueue.h"
#include "platform/settings/Settings.h"
#include "platform/store/SqliteProgressStore.h"

namespace lv {

GameHost::GameHost(const HostOptions& options) : options_(options) {
    dataDir_ = DataDirectory::resolve(options.dataDir);
    log_ = std::make_unique<FileLogSink>(dataDir_);
    Log::info("data folder: " + ShippedData::folder().string());
    settings_ = std::make_unique<Settings>(Settings::load(dataDir_));
    store_ = std::make_unique<SqliteProgressStore>(dataDir_);
    localization_ = std::make_unique<FileLocalization>(
        dataDir_, Settings::shippedDefaults().parent_path() / "localization" / "terms.json");
    shaper_ = std::make_unique<ArabicShaper>();
    journal_ = std::make_unique<Journal>();
    journal_->setRecording(options.journal);
    notices_ = std::make_unique<ToastQueue>();
    Journal* journal = journal_.get();
    const bool print = options.printNotices;
    notices_->setOnShown([journal, print](const ToastQueue::Shown& shown) {
        journal->record("notices", shown.text);
        if (print) std::printf("notice: %s\n", shown.text.c_str());
    });
    if (store_->sharedWithAnotherCopy()) {
        // On screen and on the terminal alike: the log file may be the other copy's as well.
        static constexpr char kShared[] =
            "Another copy of the game is open on this save. Progress made here will not be kept.";
        std::fprintf(stderr, "loamvale: %s\n", kShared);
        notices_->enqueue(kShared, Toast::LENGTH_LONG);
    }
    if (options.headless) {
        browser_ = std::make_unique<RecordingBrowser>(*journal_);
    } else {
        browser_ = std::make_unique<DesktopBrowser>(*journal_);
    }

    platform_.store = store_.get();
    platform_.localization = localization_.get();
    platform_.shaper = shaper_.get();
    platform_.notices = notices_.get();
    platform_.settings = settings_.get();
    platform_.journal = journal_.get();
    platform_.browser = browser_.get();

    engine_ = std::make_unique<Engine>();
    platform_.provideTo(*engine_);
    // Checkpoints happen between scenes, where a short stall is hidden by the load.
    SqliteProgressStore* store = store_.get();
    engine_->addSceneListener([store](Scene&) { store->checkpoint(); });
    // Each area of the game installs its own services (ads, vehicles, screens) into the host.
    installPhysicsAndVehicles(*this);
    installAdsAndAnalytics(*this);
    installScreenServices(*this);
    installWeb(*this);
    registerAllScenes(*engine_);
}

GameHost::~GameHost() {
    // Components may still talk to the services while the engine tears its scenes down; the
    // scenes go first so that no body outlives the world.
    engine_->closeScene();
    physics_.reset();
    engine_.reset();
    owned_.clear();
    if (log_) log_->flush();
}

void GameHost::frame(float dt) {
    for (auto& hook : frameHooks_) hook(dt);
    engine_->frame(dt);
    notices_->update(dt);
}

bool GameHost::boot() {
    const char* start = startSceneName();
    if (!engine_->sceneRegistry().has(start)) {
        Log::warn(std::string("the start scene \"") + start + "\" is not built yet");
        return false;
    }
    return engine_->openScene(start);
}

bool GameHost::open(const std::string& scene) {
    if (!engine_->sceneRegistry().has(scene)) return false;
    ensureKeptObjects(*engine_);
    return engine_->openScene(scene);
}

}  // namespace lv
