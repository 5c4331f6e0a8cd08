/*
 * Runs the prize wheel from spin to prize. A spin draws the number of turns and the winning
 * segment before the disc moves, stores the moment so the menu can lock the wheel, and then turns
 * the disc frame by frame to the angle already chosen. The prize goes to the progress store, and
 * the menu and a translated notice follow from there. If the window closes during a spin, the
 * drawn segment and target angle are kept, and the prize is given when the window comes back.
 */
#include "menus/SpinWheel.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "menus/MainMenuController.h"
#include "menus/MenuServices.h"
#include "menus/SpinWheelTexts.h"
#include "menus/WheelMoment.h"
#include "platform/Platform.h"
#include "platform/localization/LocalizedText.h"
#include "platform/notices/ShowNotice.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressBatch.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {
// The stored value that marks a vehicle as owned; prizes both test for it and write it.
constexpr int kOwned = 2;
constexpr float kFireworksSeconds = 4.0f;
constexpr float kSecondsPerTurn = 5.0f;
}  // namespace

LV_REFLECT(SpinWheel)

void SpinWheel::reflect(TypeBuilder<SpinWheel>& t) {
    reflectRewardTextFields(t);
    // SpinTheWheel has two overloads, so its registration below needs the cast to pick the one
    // without arguments.
    t.field(LV_MEMBER(SpinWheel, prize))
        // Curves cannot cross the driver; how many there are can.
        .property(
            "animationCurves",
            [](const SpinWheel& w) { return static_cast<int>(w.animationCurves.size()); },
            [](SpinWheel&, const Value&) { return false; })
        .field(LV_MEMBER(SpinWheel, FireWorkEffect))
        .field(LV_MEMBER(SpinWheel, anglePerItem))
        .field(LV_MEMBER(SpinWheel, spinning))
        .field(LV_MEMBER(SpinWheel, randomTime))
        .field(LV_MEMBER(SpinWheel, itemNumber))
        .op("SpinTheWheel", static_cast<void (SpinWheel::*)()>(&SpinWheel::SpinTheWheel))
        .op(LV_MEMBER(SpinWheel, GiveReward))
        .op(LV_MEMBER(SpinWheel, CoinAdded))
        .op(LV_MEMBER(SpinWheel, DelayrewardEffect));
}

void SpinWheel::awake() {
    spinning = false;
    if (prize.empty()) {
        // Nothing to land on: the wheel stays still rather than dividing by zero.
        Log::warn("prize wheel has no segments; it will not spin");
        anglePerItem = 0.0f;
        return;
    }
    // Whole-number division, done before the conversion to float: 12 segments give 30 degrees
    // each.
    anglePerItem = static_cast<float>(360 / static_cast<int>(prize.size()));
}

// Closing the window stops the spin with it. The spin has been paid for (the lock is running), so
// the prize is given as soon as the window is back, instead of being lost.
void SpinWheel::onDisable() {
    if (spinning) interrupted_ = true;
}

// The flag is cleared first, so one interrupted spin pays out once. The disc jumps to the angle it
// was heading for, which matches the segment GiveReward reads from itemNumber.
void SpinWheel::onEnable() {
    if (!interrupted_) return;
    interrupted_ = false;
    transform().setLocalEulerAngles(Vec3{0.0f, 0.0f, targetAngle_});
    spinning = false;
    GiveReward();
}

// The space bar is a second way to start a spin, ignored while one is running.
void SpinWheel::update() {
    if (!spinning && engine().input().getKeyDown(KeyCode::Space)) SpinTheWheel();
}

void SpinWheel::SpinTheWheel() {
    if (spinning) return;
    if (prize.empty()) {
        Log::warn("prize wheel has no segments; spin ignored");
        return;
    }
    // Upper bounds are exclusive: 1 to 3 turns, and a segment index below the prize count.
    randomTime = engine().random().range(1, 4);
    itemNumber = engine().random().range(0, static_cast<int>(prize.size()));
    // The whole turns are added to the segment's own angle. With 12 segments, segment 3 and 2
    // turns give 30 * 3 + 360 * 2 = 810 degrees, spread over 10 s.
    const float maxAngle =
        anglePerItem * static_cast<float>(itemNumber) + 360.0f * static_cast<float>(randomTime);
    startSequence(SpinTheWheel(kSecondsPerTurn * static_cast<float>(randomTime), maxAngle));
}

Sequence SpinWheel::SpinTheWheel(float time, float maxAngle) {
    // Stored before the disc moves and before the menu is told, so TimeCheck already finds the new
    // moment, and closing the window cannot win a free spin.
    Platform::storeOf(*this).setString(ProgressKeys::HELLO, WheelMoment::format(menuNow(*this)));
    refreshMenu(true);

    spinning = true;
    targetAngle_ = maxAngle;
    float timer = 0.0f;
    const float startAngle = transform().localEulerAngles().z;
    // Measured from where the disc stands now, so it ends on the chosen angle wherever the last
    // spin left it: from 90 to 810 degrees it travels 720.
    const float travel = maxAngle - startAngle;
    // With no curves, -1 selects a steady turn at even speed.
    const int curve = animationCurves.empty()
                          ? -1
                          : engine().random().range(0, static_cast<int>(animationCurves.size()));
    while (timer < time) {
        const float fraction = timer / time;
        const float eased =
            curve < 0 ? fraction
                      : animationCurves[static_cast<std::size_t>(curve)].evaluate(fraction);
        transform().setLocalEulerAngles(Vec3{0.0f, 0.0f, startAngle + travel * eased});
        timer += engine().time().deltaTime;
        co_await nextFrame();
    }
    // Sets the exact end angle, since the last frame falls short of the full time and a curve need
    // not end at exactly 1.
    transform().setLocalEulerAngles(Vec3{0.0f, 0.0f, startAngle + travel});
    spinning = false;
    GiveReward();
}

// Pays out for itemNumber, whose value must not change between the draw and this call. Missing
// fireworks only log a warning and never hold back the prize.
void SpinWheel::GiveReward() {
    if (FireWorkEffect) {
        FireWorkEffect->setActive(true);
    } else {
        Log::warn("prize wheel has no fireworks");
    }
    invoke("DelayrewardEffect", kFireworksSeconds);

    ProgressStore& store = Platform::storeOf(*this);
    // A vehicle already owned gives just a notice; nothing is written and no other prize takes its
    // place.
    auto vehiclePrize = [&](int vehicle) {
        if (store.getInt(numberedKey(ProgressKeys::gadi, vehicle)) == kOwned) {
            showChosen(SpinWheelTexts::alreadyUnlocked());
            return;
        }
        store.setInt(numberedKey(ProgressKeys::gadi, vehicle), kOwned);
        refreshMenu(false);
        showChosen(SpinWheelTexts::successfullyUnlocked());
    };
    switch (itemNumber) {
        case 0:
            addCoins(100);
            break;
        case 1:
            addCoins(250);
            break;
        case 2:
            vehiclePrize(4);
            break;
        case 3:
            addCoins(300);
            break;
        case 4:
            vehiclePrize(5);
            break;
        case 5:
            addCoins(500);
            break;
        case 6:
            // This segment covers the odd vehicles from 1 to 11; segment 8 covers the even ones
            // from 0 to 10.
            store.setInt(ProgressKeys::UnlockAllCarsdrone, 3);
            own({1, 3, 5, 7, 9, 11});
            refreshMenu(false);
            showChosen(SpinWheelTexts::allDronesUnlocked());
            break;
        case 7:
            addCoins(750);
            break;
        case 8:
            own({0, 2, 4, 6, 8, 10});
            store.setInt(ProgressKeys::UnlockAllCars, 3);
            refreshMenu(false);
            showChosen(SpinWheelTexts::allTractorsUnlocked());
            break;
        case 9:
            addCoins(1000);
            break;
        case 10:
            addCoins(300);
            break;
        case 11:
            own({6, 7, 8, 9, 10});
            refreshMenu(false);
            showChosen(SpinWheelTexts::allDronesUnlocked());
            break;
        // Reached when the wheel has more than 12 segments, for example index 12 out of 13.
        default:
            Log::warn("prize wheel: segment " + std::to_string(itemNumber) + " has no prize");
            break;
    }
    refreshMenu(false);
}

// The coins are stored before the menu is refreshed, so it can show the new total.
void SpinWheel::addCoins(int amount) {
    ProgressStore& store = Platform::storeOf(*this);
    store.setInt(ProgressKeys::coins, CoinSum::add(store.getInt(ProgressKeys::coins), amount));
    refreshMenu(false);
    CoinAdded();
}

void SpinWheel::own(std::initializer_list<int> vehicles) {
    ProgressStore& store = Platform::storeOf(*this);
    // Lives until the function returns, so its scope spans all the writes in the loop.
    ProgressBatch batch(store);
    for (int v : vehicles) store.setInt(numberedKey(ProgressKeys::gadi, v), kOwned);
}

// Needs the localization, shaper and notices services to be present, as does showChosen. Both put
// their text in RealText just before showing it, because they share that field.
void SpinWheel::CoinAdded() {
    Platform& p = Platform::of(*this);
    chooseRealTexts(*p.localization, *p.shaper);
    showNotice(*p.notices, RealText);
}

void SpinWheel::showChosen(const TextSet& set) {
    Platform& p = Platform::of(*this);
    LocalizedText::choose(*p.localization, *p.shaper, set, RealText);
    showNotice(*p.notices, RealText);
}

void SpinWheel::DelayrewardEffect() {
    if (FireWorkEffect) FireWorkEffect->setActive(false);
}

// Looks the menu up at each call and keeps no pointer, so a wheel without a menu still spins and
// pays.
void SpinWheel::refreshMenu(bool timeCheck) {
    MainMenuController* menu = engine().findObjectOfType<MainMenuController>(true);
    if (!menu) {
        Log::debug("prize wheel: no main menu to refresh");
        return;
    }
    if (timeCheck) {
        menu->TimeCheck();
    } else {
        menu->ShowCoinsText();
    }
}

}  // namespace lv
