#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/SoakChecks.h"
#include "app/autopilot/SoakPlan.h"

namespace lv {

// The autopilot's campaign with a restless player and a flaky network: while the levels are
// played, the soak pauses and resumes through the pause panel, changes the language (on the main
// menu's language panel, or mid-level through the operation those buttons call), restarts a
// level with its restart button, quits the game and launches it again over the same data
// folder, sets the ads to fail, skip, close early, answer late or misbehave, and idles in a level
// until the fuel runs out so that the fuel offer's video is asked for. Lost levels are tried
// again from their fail screen. Everything is drawn from the seed. SoakChecks looks after every
// frame; the first failed check stops the run.
class Soak : public Interruptions {
public:
    static constexpr int retriesPerLevel = 3;

    Soak(const HostOptions& options, unsigned seed, std::FILE* out = stdout);
    ~Soak() override;

    // Plays the levels; 0 when every level was cleared and every check held.
    int run(const std::vector<int>& levels);

    struct Figures {
        int levels = 0, tries = 0, retries = 0;
        int pauses = 0, menuLanguages = 0, levelLanguages = 0;
        int levelRestarts = 0, quitsInLevel = 0, quitsAtMap = 0;
        int dawdles = 0, videos = 0;
    };
    const Figures& figures() const { return figures_; }
    const SoakChecks& checks() const { return checks_; }
    std::string summary() const;

    // Interruptions.
    void beforeTry(int level) override;
    bool quitBeforeLevel(int level) override;
    void afterFrame() override;
    Break takeBreak() override;
    GameHost* relaunch() override;
    int retries() const override { return retriesPerLevel; }
    bool stopped() const override { return checks_.failed(); }

private:
    void launch(unsigned engineSeed);
    // One frame with the checks, for the soak's own waits inside the per-frame watcher.
    void step();
    void steps(double seconds);
    double now() const;
    // A line in the game's log for each thing the soak does, to replay a failure by.
    void note(const std::string& what) const;
    GameLogic* playingLevel() const;
    // Whatever of the try's plan is due at `t` seconds into it.
    void actOn(GameLogic& logic, double t);
    void pauseFor(GameLogic& logic, double hold);
    void changeLanguageInLevel();
    void changeLanguageOnMenu();
    void dawdle(GameLogic& logic);
    void answerFuelOffer(GameLogic& logic);
    void setAdWeather(SoakPlan::AdWeather weather);

    HostOptions options_;
    unsigned seed_;
    std::FILE* out_;
    std::unique_ptr<GameHost> host_;
    Autopilot* autopilot_ = nullptr;
    SoakPlan plan_;
    SoakChecks checks_;
    Figures figures_;

    int level_ = 0;
    SoakPlan::Special special_ = SoakPlan::Special::None;
    bool firstTry_ = true;
    bool restartAsked_ = false;
    bool relaunched_ = false;
    bool inWatcher_ = false;
    SoakPlan::Try try_;
    std::size_t nextPause_ = 0;
    int sceneLoads_ = 0;
    int loadsAtTry_ = 0;
    double tryStart_ = -1.0;
    Break break_ = Break::None;
};

}  // namespace lv
