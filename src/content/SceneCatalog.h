#pragma once

namespace lv {

class Engine;

// Registers the builder of every scene of the game with the engine.
void registerAllScenes(Engine& engine);

// Creates the objects that live across scene loads and that the game would have created by the
// time any scene other than the start scene opens (the ad manager, started). Call it between
// frames, just before opening a scene: when it has to create them, the open scene is closed
// first and one frame of no length starts them. Safe to call again.
void ensureKeptObjects(Engine& engine);

// The name of the scene a launch starts in.
const char* startSceneName();

}  // namespace lv
