#pragma once

#include <string>
#include <vector>

#include "content/garage/CarSelectionScene.h"
#include "content/garage/OlderGarageScene.h"
#include "content/garage/RecomendedScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/store/ProgressKeys.h"
#include "support/GameFixture.h"

namespace lv::test {

// The garage scenes as the game builds them, on the game fixture. Empty scenes stand in for the
// level scenes and the screens the garage leaves for, so that a load can be seen to happen.
struct GarageFixture : GameFixture {
    GarageFixture() {
        for (const char* name : {"1", "2", "3", "4", "7", "8", "9", "10", "11", "12", "13", "15",
                                 "LevelSelect", "MainMenu"}) {
            engine.sceneRegistry().add(name, [](Scene&) {});
        }
        engine.sceneRegistry().add("CarSelection", buildCarSelectionScene);
        engine.sceneRegistry().add("RecomendedScene", buildRecomendedScene);
        engine.sceneRegistry().add("garage", buildOlderGarageScene);
    }

    // The level map's hand-over: the chosen level and its kind.
    void chooseLevel(int level) {
        store.setInt(ProgressKeys::LevelReal, level);
        store.setInt(ProgressKeys::LevelScene, level);
        store.setInt(ProgressKeys::OtherThanAttach, level % 2 == 1 ? 1 : 2);
    }
    void own(int vehicle) { store.setInt(numberedKey(ProgressKeys::gadi, vehicle), 2); }
    bool owns(int vehicle) { return store.getInt(numberedKey(ProgressKeys::gadi, vehicle)) == 2; }

    // Opens a scene and runs its first frame, as the driver's `open` does.
    void openScene(const std::string& name) {
        engine.openScene(name);
        frames(1);
    }
    std::string scene() const { return engine.activeSceneName(); }

    std::vector<std::string> newNotices() { return notices.drainShown(); }

    static bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }
};

}  // namespace lv::test
