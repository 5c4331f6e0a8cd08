/*
 * Checks that a coin balance stays between 0 and INT_MAX. The first test feeds CoinSum::add a
 * table of balances and changes. The second launches a game for each payment, opens its scene,
 * sets the balance to INT_MAX - 10 and calls the component's reward method directly, without
 * playing a level or watching a video. The balance read back from the store must then be exactly
 * INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "garage/CharacterSlectorNewCombined.h"
#include "level/GameLogic.h"
#include "menus/DoubleCoinReward.h"
#include "menus/IntegrationDailyRewards.h"
#include "menus/MainMenuController.h"
#include "menus/SpinWheel.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

// The scene's component, inactive ones included (the wheel waits in a closed panel).
template <class T>
T& component(GameHost& host) {
    T* found = host.engine().findObjectOfType<T>(true);
    // Throws because the ASSERT_ macros only work in functions returning void; GoogleTest reports
    // the exception as a failure of the running test.
    if (found == nullptr) throw std::runtime_error("the scene has no such component");
    return *found;
}

TEST(CoinSum, SaturatesAtTheTopAndNeverGoesBelowZero) {
    struct Case {
        int balance;
        // Wider than int, so that a change such as 1LL << 62 reaches add() whole.
        long long change;
        int sum;
    };
    for (const Case& c : std::vector<Case>{
             {100, 50, 150},
             {INT_MAX - 10, 600, INT_MAX},
             {INT_MAX, INT_MAX, INT_MAX},
             {INT_MAX, 1LL << 62, INT_MAX},
             {500, -500, 0},
             {500, -501, 0},
             {0, INT_MIN, 0},
             {INT_MAX, -1, INT_MAX - 1},
             {-20, 5, 0},  // a balance that was already damaged is not carried further down
         }) {
        EXPECT_EQ(CoinSum::add(c.balance, c.change), c.sum) << c.balance << " + " << c.change;
    }
}

// Every way the game pays coins, with a balance a step away from the top of an int: the
// balance stops at the top instead of wrapping to a negative one.
TEST(CoinSum, EveryPaymentOfTheGameStopsAtTheTop) {
    struct Payment {
        const char* name;
        const char* scene;
        std::function<void(GameHost&)> pay;
    };
    const std::vector<Payment> payments{
        {"a level clear", "13", [](GameHost& h) { component<GameLogic>(h).ClearCanvasShow(); }},
        {"a daily prize", "MainMenu",
         [](GameHost& h) { component<IntegrationDailyRewards>(h).AddDailyReward(30); }},
        {"the menu's video", "MainMenu",
         [](GameHost& h) { component<MainMenuController>(h).HandleUserEarnedReward(); }},
        {"the wheel", "MainMenu",
         [](GameHost& h) {
             // The prize is chosen by hand before GiveReward(), so the test needs no spin.
             SpinWheel& wheel = component<SpinWheel>(h);
             wheel.itemNumber = 9;
             wheel.GiveReward();
         }},
        {"the garage's video", "CarSelection",
         [](GameHost& h) { component<CharacterSlectorNewCombined>(h).HandleUserEarnedReward(); }},
        {"the coin doubling", "CoinDoubling",
         [](GameHost& h) { component<DoubleCoinReward>(h).HandleUserEarnedReward(); }},
    };
    for (const Payment& payment : payments) {
        SCOPED_TRACE(payment.name);
        test::ScratchDir dir;
        HostOptions options;
        options.dataDir = dir.path().string();
        GameHost host(options);
        // Registered before open() asks for the scene by name; only the last payment uses it.
        host.engine().sceneRegistry().add("CoinDoubling", [](Scene& s) {
            s.createObject("Level").addComponent<GameLogic>();
            s.createObject("DoubleButton").addComponent<DoubleCoinReward>();
        });
        ProgressStore& store = *host.platform().store;
        store.setInt(ProgressKeys::LevelReal, 12);
        store.setInt(ProgressKeys::clear, 12);
        ASSERT_TRUE(host.open(payment.scene));
        host.frame(1.0f / 60);
        // Written after the scene has opened and run a frame, so nothing done on opening can move
        // it. Each payment has to be worth at least 10 coins to reach the top: one of 9 would stop
        // at INT_MAX - 1 and fail the check below.
        store.setInt(ProgressKeys::coins, INT_MAX - 10);
        payment.pay(host);
        host.frame(1.0f / 60);
        EXPECT_EQ(store.getInt(ProgressKeys::coins), INT_MAX);
    }
}

}  // namespace
}  // namespace lv
