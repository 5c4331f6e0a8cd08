#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/Platform.h"

namespace lv {

class SqliteProgressStore;
class FileLocalization;
class ArabicShaper;
class ToastQueue;
class Settings;
class Journal;
class Browser;
class FileLogSink;
class PhysicsWorld;

struct HostOptions {
    std::optional<std::string> dataDir;  // --data-dir, else the user's data directory
    bool headless = true;
    bool printNotices = false;  // the headless runner prints each notice as it is shown
    bool journal = true;        // keep the services' journal, for a script or a test to read
    // The clock of the daily rewards and the prize wheel. The game as played reads the device's
    // (`deviceClock`); automated runs (the autopilot, scripts, tests) play on a clock that starts
    // at a moment fixed by `clockSeed` and moves with the frames, so no result hangs on the date.
    bool deviceClock = false;
    unsigned clockSeed = 0;
    // Seconds that clock has already moved in earlier launches of the same run, so a relaunch
    // goes on from where the last one quit instead of turning the clock back.
    double clockPlayed = 0.0;
    // Stands in for the device's date and time when set (tests put in another day).
    std::function<std::chrono::system_clock::time_point()> deviceTime;
};

// Builds the engine and the desktop platform services, and registers every scene.
class GameHost {
public:
    explicit GameHost(const HostOptions& options);
    ~GameHost();

    Engine& engine() { return *engine_; }
    Platform& platform() { return platform_; }
    Journal& journal() { return *journal_; }
    ToastQueue& notices() { return *notices_; }
    Settings& settings() { return *settings_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Services built by the installers live as long as the host, and go after the engine.
    template <class T>
    T& keep(std::shared_ptr<T> service) {
        owned_.push_back(service);
        return *service;
    }
    // The physics world goes before the engine (it unplugs itself from it), after the scenes'
    // components have stopped using it.
    void adoptPhysics(std::unique_ptr<PhysicsWorld> world) { physics_ = std::move(world); }

    // Called once per frame before the engine's frame (ads deliver their events here).
    void addFrameHook(std::function<void(float dt)> hook) {
        frameHooks_.push_back(std::move(hook));
    }

    // What the driver needs from later layers: the vehicle inputs and the player vehicle.
    std::function<bool(float throttle, float steer)> driveVehicle;
    std::function<GameObject*()> playerVehicle;
    const HostOptions& options() const { return options_; }

    // One frame of the game at `dt` seconds, notices included.
    void frame(float dt);
    // Starts the game at the start scene, as a launch would.
    bool boot();
    // Opens a scene at once, with the kept objects the game would have by then.
    bool open(const std::string& scene);

private:
    HostOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<FileLogSink> log_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<SqliteProgressStore> store_;
    std::unique_ptr<FileLocalization> localization_;
    std::unique_ptr<ArabicShaper> shaper_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<ToastQueue> notices_;
    std::unique_ptr<Browser> browser_;
    Platform platform_;
    std::vector<std::shared_ptr<void>> owned_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<std::function<void(float)>> frameHooks_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace lv
