#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/autopilot/PlayerHands.h"
#include "app/autopilot/PopupWatch.h"

namespace lv {

class GameHost;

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
        std::string note;  // why a level was not played to its end, when it was not
    };

    Autopilot(GameHost& host, std::FILE* out = stdout);

    // Returns the number of levels not cleared.
    int run(const std::vector<int>& levels);
    const std::vector<Row>& rows() const { return rows_; }

    static std::string format(const Row& row);

private:
    bool reachLevelMap();
    bool chooseLevel(int level, std::string& why);
    bool chooseVehicle(std::string& why);
    Row playLevel(int level);
    Row playUntilLeft(int level);
    void leaveLevel();
    void print(const std::string& line);

    GameHost& host_;
    std::FILE* out_;
    PlayerHands hands_;
    PopupWatch popups_;
    std::vector<Row> rows_;
};

}  // namespace lv
