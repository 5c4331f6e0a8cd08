#pragma once

namespace lv {

class Engine;

// The scenes of each area, registered by the area's own catalog file.
void registerLevelScenes(Engine& engine);  // LevelCatalog.cpp: "1" ... "15"
void registerMenuScenes(
    Engine& engine);  // MenuCatalog.cpp: "Start", "Splash", "MainMenu", "LevelSelect"
void registerGarageScenes(
    Engine& engine);  // GarageCatalog.cpp: "CarSelection", "RecomendedScene", "garage"
void registerAdsScenes(Engine& engine);  // AdsCatalog.cpp: "AdsSandbox"

}  // namespace lv
