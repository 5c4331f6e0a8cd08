#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "foundations/LevelTable.h"
#include "platform/localization/Localization.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"

namespace lv::test {

// Who opens the scene: a first-time player, or one well into the campaign (later rows, later
// vehicles, tutorials seen, drones chosen last, so the older garage builds its hangar).
enum class StoreProfile { Fresh, Seasoned };

// The whole game, headless, in a data directory of its own, in one language.
struct ContentHost {
    TempDir dir;
    std::unique_ptr<GameHost> host;

    explicit ContentHost(const std::string& language) {
        HostOptions options;
        options.dataDir = dir.path().string();
        options.headless = true;
        host = std::make_unique<GameHost>(options);
        host->platform().localization->setCurrentLanguage(language);
    }
    Engine& engine() { return host->engine(); }
    ProgressStore& store() { return *host->platform().store; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->frame(1.0f / 60.0f);
    }

    // Leaves the store as the screens before `scene` would have left it, and passes through the
    // splash as a launch does (the ad manager has started by the time any later screen opens).
    // The scene itself is not opened yet.
    void arriveAt(const std::string& scene, StoreProfile profile) {
        namespace K = ProgressKeys;
        const bool seasoned = profile == StoreProfile::Seasoned;
        std::optional<int> level;
        for (int l = LevelTable::firstLevel; l <= LevelTable::lastLevel && !level; ++l) {
            if (LevelTable::sceneForLevel(l) == scene) level = l;
        }
        if (level) {
            const int played = seasoned ? *level + 24 : *level;
            store().setInt(K::LevelReal, played);
            store().setInt(K::Level, played);
            store().setInt(K::clear, played);
            store().setInt(K::OtherThanAttach,
                           LevelTable::kind(played) == LevelTable::Kind::Tractor ? 2 : 1);
        } else {
            store().setInt(K::LevelReal, seasoned ? 25 : 2);
            store().setInt(K::clear, seasoned ? 24 : 1);
            store().setInt(K::OtherThanAttach, seasoned ? 1 : 2);
        }
        store().setInt(K::droneindex, seasoned ? 9 : 1);
        store().setInt(K::car, seasoned ? 6 : 0);
        if (seasoned) {
            store().setInt(K::coins, 25000);
            store().setInt(K::TutorialPref, 2);
            store().setInt(K::TutorialPrefdRONE, 2);
        }
        if (scene != "Start" && scene != "Splash") {
            host->open("Splash");
            frames(2);
        }
    }
};

// The names of every scene the game registers.
inline std::vector<std::string> registeredScenes() {
    TempDir dir;
    HostOptions options;
    options.dataDir = dir.path().string();
    GameHost host(options);
    return host.engine().sceneRegistry().names();
}

// Every object under `o`, `o` first, hidden ones included: panels wait switched off.
inline void forEachObject(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    for (GameObject* c : o.children()) forEachObject(*c, fn);
}

// Every object of the open scene and of the objects kept across loads.
inline void forEachObject(Engine& engine, const std::function<void(GameObject&)>& fn) {
    if (Scene* scene = engine.activeScene()) {
        for (GameObject* root : scene->roots()) forEachObject(*root, fn);
    }
    for (GameObject* root : engine.keptScene().roots()) forEachObject(*root, fn);
}

// Every component of class T there, hidden ones included.
template <class T>
std::vector<T*> allComponents(Engine& engine) {
    std::vector<T*> found;
    forEachObject(engine, [&found](GameObject& o) {
        for (const auto& c : o.components()) {
            if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
    });
    return found;
}

// "LevelUI/ClearCanvas/NextButton": enough to find a widget in the builder.
inline std::string pathOf(const GameObject& o) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n    " + line;
    return all;
}

}  // namespace lv::test
