/*
 * Plays a list of levels through the autopilot while upsetting the run at times drawn from a seed,
 * then prints a summary and gives an exit code. The autopilot is handed this object as its
 * interruptions: quitBeforeLevel() deals the level's special upset, beforeTry() deals the try's
 * plan and sets the ads, and afterFrame() starts whatever is due. A quit or a restart is left in
 * break_ for takeBreak() to hand over, while the other upsets play further frames themselves
 * through step(). autopilot_ points at a local of run(), so the hooks that use it need that call
 * on the stack.
 */
#include "app/autopilot/Soak.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "level/GameLogic.h"
#include "menus/MainMenuController.h"
#include "platform/localization/Localization.h"
#include "platform/settings/Settings.h"

namespace lv {

namespace {

// Null counts as not shown, so a panel the level does not have can be asked about as well.
bool shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

}  // namespace

// No game is started here: host_ stays null until run() calls launch().
Soak::Soak(const HostOptions& options, unsigned seed, std::FILE* out)
    : options_(options), seed_(seed), out_(out), plan_(seed) {}

Soak::~Soak() = default;

// The hook and the listener belong to the host made here, so a relaunch has to add them again.
// sceneLoads_ is not reset and counts on over launches.
void Soak::launch(unsigned engineSeed) {
    host_ = std::make_unique<GameHost>(options_);
    host_->engine().random().seed(engineSeed);
    // The run's clock goes on over a relaunch, as a device's would.
    host_->addFrameHook([this](float dt) { options_.clockPlayed += dt; });
    // The count tells code that holds a GameLogic whether its scene has been replaced since.
    host_->engine().addSceneListener([this](Scene&) {
        ++sceneLoads_;
        checks_.sceneLoaded();
    });
}

// Gives 3 for a failed check, otherwise 1 when levels were left uncleared and 0 when none were.
// The check is looked at first, so a run with both troubles gives 3.
int Soak::run(const std::vector<int>& levels) {
    launch(seed_);
    int notCleared = 0;
    {
        Autopilot autopilot(*host_, out_);
        autopilot_ = &autopilot;
        autopilot.interruptWith(this);
        notCleared = autopilot.run(levels);
        // The soak counts the videos it presses for in answerFuelOffer(); those the autopilot
        // watched are added here.
        figures_.videos += autopilot.videosWatched();
        autopilot_ = nullptr;
    }
    std::fprintf(out_, "%s\n", summary().c_str());
    std::fflush(out_);
    if (checks_.failed()) {
        std::fprintf(stderr, "soak: check failed: %s\n", checks_.failure().c_str());
        return 3;
    }
    return notCleared == 0 ? 0 : 1;
}

// Language changes and game restarts are printed as a sum and its two parts. Videos without a
// continue are a difference held at zero: 5 videos and 3 continues print 2, while 3 videos and 4
// continues print 0.
std::string Soak::summary() const {
    const Figures& f = figures_;
    const SoakChecks& c = checks_;
    char line[640];
    std::snprintf(
        line, sizeof line,
        "soak: seed %u, %d levels in %d tries (%d retries), %d pauses, %d language changes (%d on "
        "the "
        "menu, %d in a level), %d level restarts, %d game restarts (%d in a level, %d on the map), "
        "%d idles until the fuel ran out, %d fuel offers (%d continued, %d lost), %d videos "
        "watched "
        "(%d without a continue), %d rewards (%d late), %s",
        seed_, f.levels, f.tries, f.retries, f.pauses, f.menuLanguages + f.levelLanguages,
        f.menuLanguages, f.levelLanguages, f.levelRestarts, f.quitsInLevel + f.quitsAtMap,
        f.quitsInLevel, f.quitsAtMap, f.dawdles, c.offers(), c.continues(), c.offersLost(),
        f.videos, f.videos > c.continues() ? f.videos - c.continues() : 0, c.rewards(),
        c.lateRewards(), c.failed() ? "a check FAILED" : "every check held");
    return line;
}

// The time is that of the whole run, not of the try: a pause planned 12 s into a try that began at
// 100 s is logged near 112 s.
void Soak::note(const std::string& what) const {
    char when[64];
    std::snprintf(when, sizeof when, "soak: level %d at %.1f s: ", level_, now());
    Log::info(when + what);
}

double Soak::now() const {
    return autopilot_ ? autopilot_->hands().playedSeconds() : 0.0;
}

// While inWatcher_ is up, frames played for a pause or an idle would go unchecked, so the checks
// are called by hand.
void Soak::step() {
    PlayerHands& hands = autopilot_->hands();
    hands.frame();
    // Outside the watcher the frame has run the watcher, checks included.
    if (inWatcher_) checks_.afterFrame(*host_, now());
}

// Plays whole frames, so it can overshoot the span by part of one. A failed check ends the wait
// early.
void Soak::steps(double seconds) {
    const double end = now() + seconds;
    while (now() < end && !checks_.failed()) step();
}

// Deals the level's special and carries out the two kinds that come before the level: the menu's
// language change at once, the quit on the map by answering true. The other kinds wait in special_
// for beforeTry().
bool Soak::quitBeforeLevel(int level) {
    level_ = level;
    special_ = plan_.nextLevel();
    firstTry_ = true;
    ++figures_.levels;
    if (special_ == SoakPlan::Special::LanguageInMenu) changeLanguageOnMenu();
    if (special_ == SoakPlan::Special::QuitAtMap) {
        note("quit on the map");
        ++figures_.quitsAtMap;
        return true;
    }
    return false;
}

// A try that is not the first and follows neither a restart nor a relaunch is counted as a retry
// after a loss. The special goes with the first try alone, so a level restarted by its special is
// not restarted by it again.
void Soak::beforeTry(int) {
    ++figures_.tries;
    if (!firstTry_ && !restartAsked_ && !relaunched_) {
        note("tried again after a loss");
        ++figures_.retries;
    }
    const SoakPlan::Special special = firstTry_ ? special_ : SoakPlan::Special::None;
    firstTry_ = false;
    restartAsked_ = false;
    relaunched_ = false;
    try_ = plan_.nextTry(special);
    nextPause_ = 0;
    // Taken before the level's scene loads: afterFrame() holds the upsets back until the count has
    // moved, so the scene still standing is not mistaken for the new try.
    loadsAtTry_ = sceneLoads_;
    tryStart_ = -1.0;
    setAdWeather(try_.ads);
    note(std::string("a try with the ads ") + SoakPlan::name(try_.ads));
}

// Writes the same six settings whatever the weather, so nothing is left over from the last try.
// NoVideo, for one, sets the primary's fill to never and the fallback to not ready; PrimaryEmpty
// leaves the fallback ready to finish. beforeTry() must have counted the try already, as an odd
// number picks skipped and an even one failed.
void Soak::setAdWeather(SoakPlan::AdWeather weather) {
    using W = SoakPlan::AdWeather;
    Settings& s = host_->settings();
    s.set("ads.chaos", weather == W::Chaos ? "true" : "false");
    s.set("ads.primary.fill",
          weather == W::PrimaryEmpty || weather == W::NoVideo || weather == W::FallbackFails
              ? "never"
              : "always");
    s.set("ads.primary.latency", weather == W::Slow ? "3.5" : "0");
    s.set("ads.primary.outcome", weather == W::ClosedEarly ? "closed" : "earned");
    s.set("ads.fallback.ready",
          weather == W::ClosedEarly || weather == W::NoVideo ? "false" : "true");
    // Skipped and failed take turns, so both come up.
    s.set("ads.fallback.outcome", weather != W::FallbackFails ? "finished"
                                  : figures_.tries % 2        ? "skipped"
                                                              : "failed");
}

// Reading the break clears it, so one request is not acted on twice.
Interruptions::Break Soak::takeBreak() {
    const Break b = break_;
    break_ = Break::None;
    return b;
}

// Progress is read before the old host goes and again before the soak plays a frame of the new
// one, so a difference comes from the quit and not from play. Pointers into the old host are dead
// afterwards; the caller goes on with the returned host, which the soak owns, or stops on null.
GameHost* Soak::relaunch() {
    const SoakChecks::Progress before = SoakChecks::progressOf(*host_);
    // Quitting: everything of this launch goes, the data folder stays.
    host_.reset();
    // The old host had to go first: assigning over it would build the new one while the old was
    // still alive on the same data folder.
    launch(plan_.nextLaunchSeed());
    checks_.compareAcrossLaunch(before, SoakChecks::progressOf(*host_));
    relaunched_ = true;
    return checks_.failed() ? nullptr : host_.get();
}

// Null while a scene is loading, one of the two flags is set or a named panel is up. The pause
// button must be pressable too, which pauseFor() relies on.
GameLogic* Soak::playingLevel() const {
    Engine& engine = host_->engine();
    if (engine.loadPending()) return nullptr;
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    if (!logic || logic->onceTimeComp || logic->OnceTimeOfTimer) return nullptr;
    if (shown(logic->RespawnPanel) || shown(logic->PauseCanvas) || shown(logic->SettingPanel))
        return nullptr;
    return autopilot_->hands().canPress("PauseButton") ? logic : nullptr;
}

// The checks come before the upsets, so what the last frame broke is reported before an upset
// plays frames of its own.
void Soak::afterFrame() {
    inWatcher_ = true;
    checks_.afterFrame(*host_, now());
    if (checks_.failed()) {
        autopilot_->hands().letGo();
    } else if (sceneLoads_ != loadsAtTry_) {
        // The try's level is up: its moments count from here.
        if (tryStart_ < 0 && host_->engine().findObjectOfType<GameLogic>()) tryStart_ = now();
        // The upsets come only while the level is being played (no panel up, the clock running);
        // one that is due waits for that.
        GameLogic* logic = tryStart_ >= 0 ? playingLevel() : nullptr;
        // Without a start time this number means nothing, but then logic is null and it goes
        // unused.
        const double t = now() - tryStart_;
        if (logic) actOn(*logic, t);
    }
    inWatcher_ = false;
}

// Starts at most one upset a call, in the order of the chain. If a pause and a language change are
// both due at 12 s, the pause runs now and the language waits for a later frame of play. Each
// entry is used up before it is acted on, because the action may play more frames and must not
// come due again.
void Soak::actOn(GameLogic& logic, double t) {
    PlayerHands& hands = autopilot_->hands();
    if (try_.quitAt >= 0 && t >= try_.quitAt) {
        try_.quitAt = -1.0;
        note("quit in the level");
        ++figures_.quitsInLevel;
        // Quitting destroys the host the autopilot is playing, so it is asked for here and done
        // later through relaunch().
        break_ = Break::Quit;
        hands.letGo();
    } else if (try_.restartAt >= 0 && t >= try_.restartAt) {
        try_.restartAt = -1.0;
        note("restart");
        ++figures_.levelRestarts;
        restartAsked_ = true;
        break_ = Break::RestartLevel;
        hands.letGo();
    } else if (nextPause_ < try_.pauses.size() && t >= try_.pauses[nextPause_].at) {
        pauseFor(logic, try_.pauses[nextPause_++].hold);
    } else if (try_.languageAt >= 0 && t >= try_.languageAt) {
        try_.languageAt = -1.0;
        changeLanguageInLevel();
    } else if (try_.dawdleAt >= 0 && t >= try_.dawdleAt) {
        try_.dawdleAt = -1.0;
        dawdle(logic);
    }
}

// A pause whose button cannot be pressed is dropped and not counted; its place in the plan has
// already been passed.
void Soak::pauseFor(GameLogic& logic, double hold) {
    PlayerHands& hands = autopilot_->hands();
    if (!hands.press("PauseButton")) return;
    note("pause for " + std::to_string(hold) + " s");
    ++figures_.pauses;
    // The game gets one frame to act on the press before the panel is looked for.
    step();
    if (!shown(logic.PauseCanvas))
        return checks_.fail("the pause button did not bring up the pause panel");
    // Read once the panel is up and compared exactly later: a stopped clock leaves the very same
    // number, so no tolerance is needed.
    const float clock = logic.timer;
    steps(hold);
    if (logic.timer != clock) checks_.fail("the level's clock ran while the game was paused");
    if (!hands.press("ResumeButton", logic.PauseCanvas))
        return checks_.fail("the pause panel had no resume button to press");
    step();
    if (shown(logic.PauseCanvas)) checks_.fail("the pause panel stayed up after resume");
}

void Soak::changeLanguageInLevel() {
    // What the language panel's buttons do, from a level, which has no such panel.
    Localization* localization = host_->platform().localization;
    if (!localization) return;
    const std::string language = plan_.anotherLanguage(localization->currentLanguage());
    note("language " + language + " in the level");
    localization->setCurrentLanguage(language);
    ++figures_.levelLanguages;
    step();
}

// Finds its way from whichever of the three scenes is up, with one press and then a quarter second
// of frames. Once a language is chosen it keeps closing the panel and returns when that is gone.
void Soak::changeLanguageOnMenu() {
    PlayerHands& hands = autopilot_->hands();
    Engine& engine = host_->engine();
    Localization* localization = host_->platform().localization;
    const double until = now() + 60.0;
    bool chosen = false;
    while (now() < until && !checks_.failed()) {
        const std::string scene = engine.activeSceneName();
        // Nothing is pressed during a load; the frames below let it finish.
        if (engine.loadPending()) {
        } else if (scene == "LevelSelect") {
            hands.press("BackButton");
        } else if (scene == "Start") {
            hands.press("StartButton");
        } else if (scene == "MainMenu") {
            auto* menu = engine.findObjectOfType<MainMenuController>();
            GameObject* panel = menu ? menu->LanguagePanel : nullptr;
            if (chosen) {
                if (!shown(panel)) return;
                hands.press("CloseButton", panel);
            } else if (shown(panel) && localization) {
                const std::string language = plan_.anotherLanguage(localization->currentLanguage());
                if (hands.press("Language" + language, panel)) {
                    note("language " + language + " on the menu");
                    chosen = true;
                    ++figures_.menuLanguages;
                    if (localization->currentLanguage() != language) {
                        checks_.fail("the language button for " + language +
                                     " did not change the language");
                    }
                }
            } else if (menu && menu->MainCanvas && !menu->MainCanvas->enabled()) {
                hands.press("CloseButton");  // a window over the menu
            } else {
                hands.press("LanguageButton");
            }
        }
        steps(0.25);
    }
    // If another check ended the loop, this changes nothing, since fail() keeps the first message.
    if (!chosen) checks_.fail("the main menu's language panel could not be reached");
}

// Plays frames with nothing held until the fuel offer comes up, for at most 420 s. The popup watch
// is kept away once the offer is up, as it would answer the offer itself.
void Soak::dawdle(GameLogic& logic) {
    PlayerHands& hands = autopilot_->hands();
    ++figures_.dawdles;
    note("idling until the fuel runs out");
    const int loads = sceneLoads_;
    const double until = now() + 420.0;
    while (!shown(logic.RespawnPanel) && !logic.onceTimeComp && now() < until &&
           loads == sceneLoads_ && !checks_.failed()) {
        hands.release();
        hands.releaseKeys();
        step();
        // The other popups are closed as ever.
        if (!shown(logic.RespawnPanel)) autopilot_->lookAround();
    }
    // The load count is asked first, because after a new scene logic may refer to an object that
    // is gone.
    if (loads == sceneLoads_ && shown(logic.RespawnPanel)) answerFuelOffer(logic);
}

// Presses for the video up to videoPresses times, then declines or waits. With two presses and a
// hurried player, the first is followed by two frames and 2 s, the second by two frames and "no
// thanks" if the offer is still up.
void Soak::answerFuelOffer(GameLogic& logic) {
    PlayerHands& hands = autopilot_->hands();
    const int loads = sceneLoads_;
    int presses = 0;
    // Presses that find no button are not counted, so this limit is what ends the loop when the
    // button cannot be pressed.
    const double giveUp = now() + 40.0;
    auto offerUp = [&] {
        return loads == sceneLoads_ && shown(logic.RespawnPanel) && !logic.onceTimeComp &&
               !checks_.failed();
    };
    while (offerUp() && now() < giveUp) {
        steps(0.8);  // reading the offer
        // The offer can end while it is being read, so it is asked about again before a press.
        if (!offerUp()) break;
        if (presses < try_.videoPresses) {
            if (hands.press("WatchVideoButton", logic.RespawnPanel)) {
                note("the fuel offer's video");
                ++presses;
                ++figures_.videos;
            }
            // The video plays (headless, it ends on the next frame); its reward, when one
            // comes, continues the level. A hurried player does not wait for a late one.
            step();
            step();
            if (try_.hurried && presses >= try_.videoPresses) break;
            steps(2.0);
        } else if (try_.declines) {
            break;
        } else {
            // Waiting the countdown out.
            steps(1.0);
        }
    }
    // The player gives up on the offer.
    if (offerUp()) {
        // Reached as well when the 40 s run out, so a player waiting for the countdown declines in
        // the end.
        note("no thanks to the fuel offer");
        hands.press("NoThanksButton", logic.RespawnPanel);
        step();
    }
}

}  // namespace lv
