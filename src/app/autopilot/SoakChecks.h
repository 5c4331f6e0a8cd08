#pragma once

#include <string>

namespace lv {

class GameHost;
class GameLogic;

// What must hold whatever the soak does, looked at after every frame:
// - coins never go below zero;
// - the fuel offer's continue comes with a reward, one continue per earned event (the primary
//   ad's earned-reward event or a finished fallback video, read from the ad SDKs' journal),
//   and never without one; a reward earned while the offer is up continues the level at once;
// - a fail screen does not go away by itself (a late reward must not bring a lost level back);
// - the screen always has something to press (no panel left stuck with nothing to work);
// - progress (`clear`, `LevelReal`) never goes back across a quit and a new launch, and the
//   coins are what they were.
// The first failure is kept, with a message that says what went wrong, where and when.
class SoakChecks {
public:
    static constexpr double stuckSeconds = 20.0;

    void afterFrame(GameHost& host, double now);
    // A scene was loaded: what was on screen before is gone.
    void sceneLoaded();

    struct Progress {
        int clear = 0;
        int level = 0;
        int coins = 0;
    };
    static Progress progressOf(GameHost& host);
    void compareAcrossLaunch(const Progress& before, const Progress& after);

    void fail(const std::string& why);
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    int offers() const { return offers_; }
    int continues() const { return continues_; }
    int offersLost() const { return offersLost_; }
    int rewards() const { return rewards_; }
    int lateRewards() const { return lateRewards_; }

private:
    void checkRewards(GameHost& host, GameLogic* logic);
    void checkWayOn(GameHost& host, double now);

    std::string failure_;
    std::string where_;
    double now_ = 0.0;
    bool offerUp_ = false;
    bool failUp_ = false;
    int unclaimed_ = 0;
    int offers_ = 0;
    int continues_ = 0;
    int offersLost_ = 0;
    int rewards_ = 0;
    int lateRewards_ = 0;
    int frame_ = 0;
    double wayOnSeen_ = -1.0;
    std::string wayOnScene_;
};

}  // namespace lv
