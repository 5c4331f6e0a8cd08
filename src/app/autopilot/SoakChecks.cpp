#include "app/autopilot/SoakChecks.h"

#include <cstdio>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "level/GameLogic.h"
#include "platform/journal/Journal.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

bool shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// The rewarded ads' earned events and the fallback's finished rewarded video. (The simulator
// also reports an earned event for an interstitial watched to its end; nothing rewards those.)
bool isReward(const std::string& sdkEntry) {
    const bool rewardedAd =
        sdkEntry.rfind("rewarded#", 0) == 0 || sdkEntry.rfind("rewardBasedVideo#", 0) == 0;
    return (rewardedAd && sdkEntry.find(" event earned-reward") != std::string::npos) ||
           sdkEntry == "fallback result rewardedVideo Finished";
}

}  // namespace

void SoakChecks::fail(const std::string& why) {
    if (!failure_.empty()) return;
    char when[48];
    std::snprintf(when, sizeof when, " (at %.1f s of play", now_);
    failure_ = why + when + (where_.empty() ? "" : ", scene " + where_) + ")";
}

void SoakChecks::sceneLoaded() {
    offerUp_ = false;
    failUp_ = false;
}

SoakChecks::Progress SoakChecks::progressOf(GameHost& host) {
    Progress p;
    if (ProgressStore* store = host.platform().store) {
        p.clear = store->getInt(ProgressKeys::clear);
        p.level = store->getInt(ProgressKeys::LevelReal);
        p.coins = store->getInt(ProgressKeys::coins);
    }
    return p;
}

void SoakChecks::compareAcrossLaunch(const Progress& before, const Progress& after) {
    if (after.clear < before.clear) {
        fail("clear went back across a new launch: " + std::to_string(before.clear) + " -> " +
             std::to_string(after.clear));
    }
    if (after.level < before.level) {
        fail("LevelReal went back across a new launch: " + std::to_string(before.level) + " -> " +
             std::to_string(after.level));
    }
    if (after.coins != before.coins) {
        fail("the coins changed across a new launch: " + std::to_string(before.coins) + " -> " +
             std::to_string(after.coins));
    }
}

void SoakChecks::afterFrame(GameHost& host, double now) {
    now_ = now;
    Engine& engine = host.engine();
    where_ = engine.activeSceneName();
    if (ProgressStore* store = host.platform().store) {
        const int coins = store->getInt(ProgressKeys::coins);
        if (coins < 0) fail("the coins went below zero: " + std::to_string(coins));
    }
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    checkRewards(host, logic);
    if (logic && !engine.loadPending()) {
        const bool failUp = shown(logic->FailedCanvas);
        if (failUp_ && !failUp) fail("the fail screen went away with nothing pressed");
        failUp_ = failUp;
    }
    // Scanning the screen for a control is not free: twice a second is enough for a limit of
    // many seconds.
    if (++frame_ % 30 == 0) checkWayOn(host, now);
}

void SoakChecks::checkRewards(GameHost& host, GameLogic* logic) {
    for (const std::string& entry : host.journal().takeNew("sdk")) {
        if (!isReward(entry)) continue;
        ++rewards_;
        ++unclaimed_;
    }
    if (!logic || host.engine().loadPending()) {
        // Earned with no level to continue: nothing may take it later.
        lateRewards_ += unclaimed_;
        unclaimed_ = 0;
        return;
    }
    const bool up = shown(logic->RespawnPanel);
    if (up && !offerUp_) ++offers_;
    if (offerUp_ && !up) {
        if (shown(logic->FailedCanvas) || logic->onceTimeComp) {
            ++offersLost_;
        } else if (unclaimed_ <= 0) {
            fail("the level went on after the fuel offer without a reward");
        } else {
            ++continues_;
            --unclaimed_;
        }
    }
    if (up && unclaimed_ > 0) fail("a reward was earned and the fuel offer stayed up");
    // A reward with no offer up (a second one, one after the close, one after the level was
    // lost): the flow still grants it, and the checks above see what that does to the screen.
    if (!up && unclaimed_ > 0) {
        lateRewards_ += unclaimed_;
        unclaimed_ = 0;
    }
    offerUp_ = up;
}

void SoakChecks::checkWayOn(GameHost& host, double now) {
    Engine& engine = host.engine();
    const std::string scene = engine.activeSceneName();
    if (scene != wayOnScene_) {
        wayOnScene_ = scene;
        wayOnSeen_ = now;
        return;
    }
    std::vector<Button*> buttons;
    engine.findObjectsOfType<Button>(buttons);
    for (const Button* b : buttons) {
        if (b->gameObject().activeInHierarchy() && b->canInteract()) {
            wayOnSeen_ = now;
            return;
        }
    }
    if (now - wayOnSeen_ > stuckSeconds) {
        fail("nothing on screen could be pressed for " +
             std::to_string(static_cast<int>(now - wayOnSeen_)) + " s");
    }
}

}  // namespace lv
