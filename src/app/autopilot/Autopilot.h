#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/autopilot/PlayerHands.h"
#include "app/autopilot/PopupWatch.h"

namespace lv {

class GameHost;
class GameLogic;

// What a soak run does to the game besides playing it, asked at the moments a player could do
// something else: before each try of a level (the scene is about to load), after every frame,
// and whenever a level plan returns (was it broken into?).
class Interruptions {
public:
    enum class Break { None, RestartLevel, Quit };

    virtual ~Interruptions() = default;
    // Before the level's scene is loaded for a try (the first, a restart or a retry).
    virtual void beforeTry(int level) = 0;
    // Before the level is chosen on the map: true to quit and launch the game again first.
    virtual bool quitBeforeLevel(int level) = 0;
    virtual void afterFrame() = 0;
    // Why the hands were taken off the game, once; None when they were not.
    virtual Break takeBreak() = 0;
    // The game quit: the new one, launched over the same data folder, or nullptr.
    virtual GameHost* relaunch() = 0;
    // How many times a lost level is tried again from its fail screen.
    virtual int retries() const = 0;
    // A consistency check failed: the run stops.
    virtual bool stopped() const = 0;
};

// Plays a list of levels from the level map the way a player would: through the start screen,
// the splash and the main menu on the way in, then for each level its button on the map, a
// vehicle of the right kind in the garage (bought when the recommended one is affordable), and
// the level itself. One row per level, read from the game's own state once the level has ended,
// and a last line for the whole run.
class Autopilot {
public:
    struct Row {
        int level = 0;
        std::string scene;
        bool cleared = false;
        float timeLeft = 0.0f;
        int coins = 0;
        int stars = 0;
        std::string note;   // why a level was not played to its end, when it was not
        int tries = 0;      // how many times its scene was played (restarts and retries included)
        bool quit = false;  // the game was quit during the level
    };

    Autopilot(GameHost& host, std::FILE* out = stdout);

    // A soak: the interruptions are asked at every step (see Interruptions). Without them the
    // autopilot plays straight through.
    void interruptWith(Interruptions* interruptions) { interruptions_ = interruptions; }
    PlayerHands& hands() { return hands_; }
    int videosWatched() const { return popups_.videosWatched(); }
    // Deals with the popups on screen now, as after every frame (for a soak's own waits).
    void lookAround() { popups_.look(hands_); }

    // Returns the number of levels not cleared.
    int run(const std::vector<int>& levels);
    const std::vector<Row>& rows() const { return rows_; }

    static std::string format(const Row& row);

private:
    void watch();
    bool reachLevelMap();
    bool chooseLevel(int level, std::string& why);
    bool chooseVehicle(std::string& why);
    Row playLevel(int level);
    Row playUntilLeft(int level);
    // The level's scene again, for a try after a restart or a loss: from the fail screen's
    // restart button, else through the pause panel's. The new level controller, or nullptr.
    GameLogic* restartLevel(int level);
    bool relaunch();
    void leaveLevel();
    void print(const std::string& line);

    GameHost* host_;
    std::FILE* out_;
    Interruptions* interruptions_ = nullptr;
    PlayerHands hands_;
    PopupWatch popups_;
    std::vector<Row> rows_;
};

}  // namespace lv
