/*
 * Drives a whole campaign through the game's own buttons: it boots the host, then for each level
 * finds the map, picks the level and a vehicle, plays, and reads the result into a row. Control
 * runs from run() to playLevel() to playUntilLeft(), which loops over tries of one level.
 * Navigation, play and waiting go through hands_, whose watcher handles popups and interruptions
 * while the steps wait. The watcher is lifted while the pause panel is used as a way out, then put
 * back. A quit travels up as row.quit, and run() relaunches before playing that level again.
 */
#include "app/autopilot/Autopilot.h"

#include <chrono>
#include <cstdlib>

#include "app/GameHost.h"
#include "app/autopilot/LevelPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "garage/CharacterSlectorNewCombined.h"
#include "level/GameLogic.h"
#include "menus/MainMenuController.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

// What a label shows, as a number; -1 when it shows none.
int shownNumber(const Text* label) {
    // The whole label must parse: "250" gives 250, while "1,250" stops at the comma and gives -1,
    // as does plain text.
    if (!label || label->text.empty()) return -1;
    char* end = nullptr;
    const long n = std::strtol(label->text.c_str(), &end, 10);
    return end && *end == '\0' ? static_cast<int>(n) : -1;
}

// Null counts as inactive, so callers can pass the controllers' object fields unchecked.
bool active(const GameObject* o) {
    return o && o->activeInHierarchy();
}

}  // namespace

// The watcher captures this, so the autopilot must stay at one address for as long as hands_ may
// call it.
Autopilot::Autopilot(GameHost& host, std::FILE* out) : host_(&host), out_(out), hands_(host) {
    hands_.setWatcher([this] { watch(); });
}

// Popups are dealt with before the interruptions get their turn, and the interruptions are skipped
// while the hands are off the game.
void Autopilot::watch() {
    popups_.look(hands_);
    if (interruptions_ && !hands_.off()) interruptions_->afterFrame();
}

void Autopilot::print(const std::string& line) {
    // Flushed per line, so a long run shows each row as soon as its level is over.
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

std::string Autopilot::format(const Row& row) {
    char time[32];
    // A timer that ran slightly below zero prints as 0.0: -0.3 becomes "0.0".
    std::snprintf(time, sizeof time, "%.1f", row.timeLeft < 0.0f ? 0.0f : row.timeLeft);
    return "level " + std::to_string(row.level) + "  scene " +
           (row.scene.empty() ? "-" : row.scene) + "  " + (row.cleared ? "cleared" : "failed") +
           "  time-left " + time + "  coins " + std::to_string(row.coins) + "  stars " +
           std::to_string(row.stars);
}

bool Autopilot::reachLevelMap() {
    Engine& engine = hands_.engine();
    // The limit is 60 simulated seconds, not wall time, so a slow machine gets the same number of
    // game steps.
    const double end = hands_.simulatedSeconds() + 60.0;
    while (hands_.simulatedSeconds() < end) {
        const std::string scene = engine.activeSceneName();
        if (scene == "LevelSelect" && !engine.loadPending()) {
            // A moment to look at the map: its buttons unlock as it starts.
            hands_.seconds(0.5f);
            // Asked again because the scene may have changed during the half second; if so, the
            // loop carries on from wherever the game is now.
            if (engine.activeSceneName() == "LevelSelect") return true;
            continue;
        }
        if (scene == "Start") {
            hands_.press("StartButton");
        } else if (scene == "MainMenu") {
            MainMenuController* menu = engine.findObjectOfType<MainMenuController>();
            // A window over the menu (the daily reward) switches the menu's canvas off.
            if (menu && menu->MainCanvas && !menu->MainCanvas->enabled()) {
                hands_.press("CloseButton");
            } else {
                hands_.press("PlayButton");
            }
        } else if (scene == "CarSelection") {
            hands_.press("BackButton");
        }
        // Scenes without a branch above, such as a splash, are simply waited out in quarter-second
        // steps.
        hands_.seconds(0.25f);
    }
    return false;
}

// Map buttons are named by their number, so level 7 presses "7". Success only means the map was
// left; the caller checks whether the garage or the level came next.
bool Autopilot::chooseLevel(int level, std::string& why) {
    const std::string button = std::to_string(level);
    if (!hands_.canPress(button)) {
        why = "level " + button + " is locked on the level map";
        return false;
    }
    hands_.press(button);
    Engine& engine = hands_.engine();
    if (!hands_.waitUntil([&] { return engine.activeSceneName() != "LevelSelect"; }, 20.0f)) {
        why = "the level map did not open anything";
        return false;
    }
    return true;
}

bool Autopilot::chooseVehicle(std::string& why) {
    Engine& engine = hands_.engine();
    hands_.seconds(0.5f);
    auto* garage = engine.findObjectOfType<CharacterSlectorNewCombined>();
    if (!garage) {
        why = "no garage";
        return false;
    }
    if (!hands_.canPress("PlayButton") && hands_.canPress("BuyButton")) {
        // The recommended vehicle is on show: bought when the coins on screen cover its price.
        const int coins = shownNumber(garage->coinss);
        const int price = shownNumber(garage->PriceText);
        // An unreadable label is -1 and blocks the purchase. Coins 500 against price 300 buys; a
        // price shown as "1,200" does not, whatever the coins.
        if (coins >= 0 && price >= 0 && coins >= price) {
            hands_.press("BuyButton");
            hands_.frame();
        }
    }
    // Stops at the first vehicle that can be played, after at most kVehicleCount steps, so a
    // garage with nothing suitable cannot loop for ever.
    for (int i = 0;
         i < CharacterSlectorNewCombined::kVehicleCount && !hands_.canPress("PlayButton"); ++i) {
        hands_.press("NextButton");
        hands_.frames(3);
    }
    if (!hands_.press("PlayButton")) {
        why = "no owned vehicle of the level's kind in the garage";
        return false;
    }
    hands_.frame();
    // Another vehicle than the recommended one, which is owned: the garage offers it first.
    if (active(garage->TractorObjects)) hands_.press("YesButton", garage->TractorObjects);
    if (!hands_.waitUntil([&] { return engine.activeSceneName() != "CarSelection"; }, 20.0f)) {
        why = "the garage did not open the level";
        return false;
    }
    if (engine.activeSceneName() == "RecomendedScene") {
        hands_.seconds(0.5f);
        hands_.press("YesButton");
        // The result is not checked here: if this scene stays open, the caller's own wait for a
        // GameLogic times out and reports it.
        hands_.waitUntil([&] { return engine.activeSceneName() != "RecomendedScene"; }, 20.0f);
    }
    return true;
}

Autopilot::Row Autopilot::playLevel(int level) {
    Row row = playUntilLeft(level);
    // Whatever happened, the coins are what the save holds now.
    if (ProgressStore* store = host_->platform().store)
        row.coins = store->getInt(ProgressKeys::coins);
    return row;
}

Autopilot::Row Autopilot::playUntilLeft(int level) {
    Row row;
    row.level = level;
    Engine& engine = hands_.engine();
    std::string why;
    if (!reachLevelMap()) {
        row.note = "the level map could not be reached";
        return row;
    }
    if (interruptions_) interruptions_->beforeTry(level);
    if (!chooseLevel(level, why)) {
        row.note = why;
        return row;
    }
    // The garage step is skipped when the map opened something else, such as the level directly.
    if (engine.activeSceneName() == "CarSelection" && !chooseVehicle(why)) {
        row.note = why;
        return row;
    }
    if (!hands_.waitUntil(
            [&] {
                return engine.findObjectOfType<GameLogic>() != nullptr && !engine.loadPending();
            },
            20.0f)) {
        row.note = "no level scene opened";
        return row;
    }
    row.scene = engine.activeSceneName();
    // Only losses count against retries(); restarts asked for by an interruption do not. With
    // retries() at 2, a level can be lost three times before its row is final.
    for (int lost = 0;;) {
        ++row.tries;
        LevelPlay play(hands_);
        const bool ended = play.play();
        // The break is collected before the hands are taken back, and a stop is tested before the
        // break itself, so a stopped run neither restarts nor relaunches.
        const Interruptions::Break broken =
            interruptions_ ? interruptions_->takeBreak() : Interruptions::Break::None;
        hands_.takeBack();
        if (interruptions_ && interruptions_->stopped()) {
            row.note = "the soak stopped";
            return row;
        }
        if (broken == Interruptions::Break::Quit) {
            // The game went away mid-level: nothing of this try is left to read.
            row.quit = true;
            return row;
        }
        if (broken == Interruptions::Break::RestartLevel) {
            if (restartLevel(level)) continue;
            row.note = "the level did not restart";
            break;
        }
        // Looked up afresh on every try, since a restart loads the scene again with a new
        // controller.
        GameLogic* logic = engine.findObjectOfType<GameLogic>();
        if (logic && ended) {
            // The clear screen follows the clear by a moment.
            hands_.waitUntil(
                [logic] { return active(logic->ClearCanvas) || active(logic->FailedCanvas); },
                3.0f);
        }
        // The row is shared by all tries, so the previous try's result is cleared before this one
        // is read.
        row.cleared = false;
        row.stars = 0;
        if (logic) {
            // Both are required: the plan ran to its end and the clear screen is up.
            row.cleared = ended && active(logic->ClearCanvas);
            row.timeLeft = logic->timer;
            for (GameObject* star : logic->GamesStars) row.stars += active(star) ? 1 : 0;
        }
        row.note = play.note();
        if (!row.note.empty()) row.note = play.kind() + ": " + row.note;
        // Lost: tried again as a player would, a few times.
        if (!row.cleared && interruptions_ && lost < interruptions_->retries()) {
            ++lost;
            // If the restart fails, the loop ends with the lost try's result still in the row.
            if (restartLevel(level)) continue;
        }
        break;
    }
    leaveLevel();
    return row;
}

// Tries the fail screen's button, then the pause panel's, then the clear screen's. Null means no
// controller, no usable button, or a load that did not finish within 20 simulated seconds.
GameLogic* Autopilot::restartLevel(int level) {
    Engine& engine = hands_.engine();
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    if (!logic) return nullptr;
    if (interruptions_) interruptions_->beforeTry(level);
    // A popup may stand over the pause button for a moment (an objective, an unloading): the
    // watcher deals with it meanwhile.
    if (!hands_.canPress("FailRestartButton", logic->FailedCanvas)) {
        hands_.waitUntil([&] { return hands_.canPress("PauseButton") || logic->onceTimeComp; },
                         10.0f);
    }
    // The pause panel here is the way to the restart button, not something to resume from.
    hands_.setWatcher({});
    bool pressed = hands_.press("FailRestartButton", logic->FailedCanvas);
    if (!pressed && hands_.press("PauseButton")) {
        hands_.frame();
        pressed = hands_.press("PauseRestartButton", logic->PauseCanvas);
    }
    if (!pressed) pressed = hands_.press("ClearRestartButton", logic->ClearCanvas);
    // Put back before the result is tested, so a failed press does not leave later waits without
    // popup handling.
    hands_.setWatcher([this] { watch(); });
    if (!pressed) return nullptr;
    // The scene loads again at the end of the next frame.
    hands_.frame();
    if (!hands_.waitUntil(
            [&] { return !engine.loadPending() && engine.findObjectOfType<GameLogic>(); }, 20.0f)) {
        return nullptr;
    }
    // Searched for again because the earlier pointer belongs to the scene that was just replaced.
    return engine.findObjectOfType<GameLogic>();
}

bool Autopilot::relaunch() {
    GameHost* next = interruptions_ ? interruptions_->relaunch() : nullptr;
    if (!next) return false;
    host_ = next;
    // host_ and hands_ must move to the new host together and before boot; otherwise one of them
    // would still work on the game that quit.
    hands_.rebind(*next);
    if (!host_->boot()) return false;
    hands_.frame();
    return true;
}

void Autopilot::leaveLevel() {
    Engine& engine = hands_.engine();
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    if (!logic) return;
    // The pause screen here is the way out, not something to resume from.
    hands_.setWatcher({});
    // The end screens' home buttons come first; the pause panel is the way out when neither can be
    // pressed, for instance after an unfinished try.
    if (!hands_.press("ClearHomeButton") && !hands_.press("FailHomeButton")) {
        hands_.press("PauseButton");
        hands_.frame();
        hands_.press("PauseHomeButton");
    }
    hands_.waitUntil([&] { return engine.activeSceneName() == "LevelSelect"; }, 10.0f);
    hands_.setWatcher([this] { watch(); });
}

int Autopilot::run(const std::vector<int>& levels) {
    const auto wallStart = std::chrono::steady_clock::now();
    if (!host_->boot()) {
        print("campaign: the start scene is not there");
        // Nothing was played, so every level counts as not cleared.
        return static_cast<int>(levels.size());
    }
    hands_.frame();
    int cleared = 0;
    for (int level : levels) {
        if (interruptions_ && interruptions_->stopped()) break;
        if (interruptions_ && interruptions_->quitBeforeLevel(level) && !relaunch()) break;
        Row row = playLevel(level);
        // Quit during the level: launched again, and the level played from the map once more.
        while (row.quit && relaunch()) {
            const int tries = row.tries;
            row = playLevel(level);
            row.tries += tries;
        }
        // Still marked as quit means the relaunch failed; this level gets no row and the run ends.
        if (row.quit) {
            print("campaign: the game could not be launched again");
            break;
        }
        rows_.push_back(row);
        print(format(row));
        if (!row.note.empty()) std::fprintf(stderr, "level %d: %s\n", row.level, row.note.c_str());
        cleared += row.cleared ? 1 : 0;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    char summary[160];
    std::snprintf(summary, sizeof summary,
                  "campaign: %d/%zu cleared, simulated %.0f s in %.1f s wall", cleared,
                  levels.size(), hands_.playedSeconds(), wall);
    print(summary);
    // Levels never reached after an early break count as not cleared: five asked for and two
    // cleared returns 3.
    return static_cast<int>(levels.size()) - cleared;
}

}  // namespace lv
