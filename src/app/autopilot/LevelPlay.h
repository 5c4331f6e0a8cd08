#pragma once

#include <string>
#include <string_view>

namespace lv {

class Engine;
class GameLogic;
class GameObject;
class PlayerHands;

// Plays the open level scene to its outcome as a player would. The kind of work is told by what
// the player's machine carries (an implement, a harvester's cutter, a drone's controller ...);
// each kind has its own plan of waypoints read from the scene. Each phase has a time limit, so a
// machine that gets stuck ends in a failed level, never a hang.
class LevelPlay {
public:
    explicit LevelPlay(PlayerHands& hands) : hands_(hands) {}

    // True once the level controller has reached an outcome (clear or fail).
    bool play();
    // What was played, for the log ("cultivation", "harvest" ...), and why a plan gave up.
    const std::string& kind() const { return kind_; }
    const std::string& note() const { return note_; }

private:
    // The tractor tutorial: on foot to the tractor, then each driving control as its hint asks.
    void walkToTractor();
    void tourDrivingControls();
    bool cultivate(GameLogic& logic);
    bool harvest(GameLogic& logic);
    bool cutTree(GameLogic& logic);
    bool deliver(GameLogic& logic);
    bool fly(GameLogic& logic);
    bool waitForOutcome(GameLogic& logic, float limit);
    // The level holds the machine (an objective on screen, the timer stopped).
    static bool held(const GameLogic& logic);
    // A volume of the scene by its name, else by its tag.
    static GameObject* sceneVolume(Engine& engine, std::string_view name, std::string_view tag);
    void giveUp(const std::string& why);

    PlayerHands& hands_;
    std::string kind_;
    std::string note_;
};

}  // namespace lv
