#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "client/AudioMixer.h"
#include "client/audio/SoundScape.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "fieldwork/CutterController.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "menus/SpinWheel.h"
#include "platform/store/ProgressKeys.h"
#include "support/SoundHost.h"

namespace lv {
namespace {

using test::kSoundFrame;
using test::SoundHost;

struct Channels {
    double left = 0.0, right = 0.0;  // mean squares
};

Channels channelsOf(const std::vector<float>& stereo) {
    Channels c;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        c.left += static_cast<double>(stereo[i]) * stereo[i];
        c.right += static_cast<double>(stereo[i + 1]) * stereo[i + 1];
    }
    return c;
}

// The ears face the way the camera looks: a sound on their right pans right, on the left left,
// straight ahead or behind sits in the middle, and the gain falls with distance.
TEST(PlacedSound, PanAndGainFollowTheDirectionAndDistanceFromTheEars) {
    SoundScape scape;
    scape.setEars({10.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -2.0f});  // right is -z, need not be unit
    struct Case {
        Vec3 at;
        float lowest, highest;
    };
    for (const Case c : {Case{{10.0f, 0.0f, -25.0f}, 0.8f, 1.0f},   // far to the right
                         Case{{10.0f, 0.0f, 35.0f}, -1.0f, -0.8f},  // far to the left
                         Case{{10.0f, 0.0f, 4.0f}, 0.1f, 0.4f},     // close by, a little right
                         Case{{40.0f, 0.0f, 5.0f}, -0.01f, 0.01f},  // straight ahead
                         Case{{-20.0f, 3.0f, 5.0f}, -0.01f, 0.01f}}) {
        const float pan = scape.panOf(c.at);
        EXPECT_GE(pan, c.lowest) << c.at.x << "," << c.at.z;
        EXPECT_LE(pan, c.highest) << c.at.x << "," << c.at.z;
    }
    EXPECT_GT(scape.gainAt({12.0f, 0.0f, 5.0f}, 10.0f), scape.gainAt({30.0f, 0.0f, 5.0f}, 10.0f));
    EXPECT_NEAR(scape.gainAt({20.0f, 0.0f, 5.0f}, 10.0f), 0.5f, 1e-4f);
}

// The fire level with the drone parked beside a fire: the crackle comes from the fire's side,
// the drone's own rotors stay in the middle. Music off, so the mix is the world's.
TEST(PlacedSound, AFireIsHeardFromItsSide) {
    for (const float side : {-1.0f, 1.0f}) {
        SoundHost h;
        h.store().setInt(ProgressKeys::MusicOnOff, 2);
        h.openLevel("9");
        if (HasFatalFailure()) return;
        HeliController* heli = h.engine().findObjectOfType<HeliController>();
        GameObject* fire = h.engine().find("fire2");
        ASSERT_TRUE(heli && fire);
        // The drone `side` of the fire as the camera sees it puts the fire on the other side.
        auto park = [&] {
            const Camera* camera = Camera::main(h.engine());
            ASSERT_NE(camera, nullptr);
            Vec3 right = camera->transform().right();
            right.y = 0.0f;
            right = right.normalized();
            heli->gameObject().transform().setPosition(
                fire->transform().position() + right * (9.0f * side) + Vec3{0.0f, 1.0f, 0.0f});
        };
        park();
        h.play(0.5f);
        park();
        const Channels c = channelsOf(h.play(1.5f, 1.5f, true));
        EXPECT_LT(side * h.mixer.scene().firePan, -0.4f) << side;
        const double fireSide = side < 0 ? c.right : c.left;
        const double farSide = side < 0 ? c.left : c.right;
        EXPECT_GT(fireSide, 1.3 * farSide)
            << "drone on side " << side << ": left " << c.left << ", right " << c.right;
    }
}

// Every button a player presses clicks once, a toggle ticks more softly, a control that cannot
// be worked is silent, and a screen that plays its own click for a button is not doubled.
TEST(ControlSounds, ButtonsClickTogglesTickAndNothingDoubles) {
    SoundHost h;
    h.store().setInt(ProgressKeys::MusicOnOff, 2);
    h.openLevel("3");
    if (HasFatalFailure()) return;
    h.play(1.0f);
    GameLogic* logic = h.engine().findObjectOfType<GameLogic>();
    ASSERT_TRUE(logic && logic->MusicToggle);
    auto voicesAfter = [&](auto&& work) {
        const std::size_t before = h.mixer.activeVoices();
        work();
        h.play(kSoundFrame);
        return h.mixer.activeVoices() - before;
    };
    Button* camera = h.engine().find("CameraButton")->getComponent<Button>();
    ASSERT_NE(camera, nullptr);
    // The camera button plays the screen's own click: one voice, not two.
    EXPECT_EQ(voicesAfter([&] { camera->click(); }), 1u);
    h.play(0.5f);
    camera->interactable = false;
    EXPECT_EQ(voicesAfter([&] { EXPECT_FALSE(camera->click()); }), 0u);
    camera->interactable = true;

    // A tick and a click, each measured on the clips' bus the frame it starts.
    Button* settings = h.engine().find("SettingsButton")->getComponent<Button>();
    ASSERT_TRUE(settings->click());
    h.play(0.5f);
    EXPECT_EQ(voicesAfter([&] { logic->MusicToggle->click(); }), 1u);
    const float tick = h.mixer.meters().clips;
    h.play(0.5f);
    Button* close = h.engine().find("SettingCloseButton")->getComponent<Button>();
    EXPECT_EQ(voicesAfter([&] { EXPECT_TRUE(close->click()); }), 1u);
    const float click = h.mixer.meters().clips;
    EXPECT_GT(tick, 0.01f);
    EXPECT_GT(click, tick);
}

// Fireworks go up when the prize wheel's win shows its fireworks and as a level's clear screen
// comes up; the clear's show ends after a few seconds.
TEST(PlacedSound, FireworksForTheWheelsWinAndALevelClear) {
    SoundHost h;
    ASSERT_TRUE(h.host->open("MainMenu"));
    h.play(1.0f);
    SpinWheel* wheel = h.engine().findObjectOfType<SpinWheel>(true);
    ASSERT_TRUE(wheel && wheel->FireWorkEffect);
    for (GameObject* o = &wheel->gameObject(); o; o = o->parent()) o->setActive(true);
    h.play(0.2f);
    EXPECT_EQ(h.mixer.scene().fireworks, 0.0f);
    wheel->FireWorkEffect->setActive(true);
    const Channels show = channelsOf(h.play(3.0f, 2.0f, true));
    EXPECT_GT(h.mixer.scene().fireworks, 0.0f);
    // Shells burst at places of their own: the two ears do not hear the same.
    EXPECT_GT(show.left + show.right, 1e-4);
    EXPECT_GT(std::fabs(show.left - show.right), 0.02 * (show.left + show.right));

    SoundHost level;
    level.openLevel("3");
    if (HasFatalFailure()) return;
    GameLogic* logic = level.engine().findObjectOfType<GameLogic>();
    ASSERT_TRUE(logic && logic->ClearCanvas);
    logic->ClearCanvas->setActive(true);
    level.play(0.5f);
    EXPECT_GT(level.mixer.scene().fireworks, 0.0f);
    level.play(5.0f);
    EXPECT_EQ(level.mixer.scene().fireworks, 0.0f);
}

}  // namespace
}  // namespace lv

#include "app/autopilot/LevelPlay.h"
#include "app/autopilot/PlayerHands.h"
#include "app/autopilot/PopupWatch.h"

namespace lv {
namespace {

// The implement's hydraulics, the level played to its end as a player would: it whines as it is
// lowered and raised at the field's gates and hisses as it is coupled and let go.
TEST(MachineSounds, TheImplementsHydraulicsAreHeardAtWork) {
    struct Case {
        const char* scene;
        bool whine, hiss, airBrake;
    };
    for (const Case c : {Case{"3", true, true, false}}) {
        SoundHost h;
        ASSERT_TRUE(h.host->open(c.scene));
        PlayerHands hands(*h.host);
        PopupWatch popups;
        float whine = 0.0f;
        int hisses = 0, airBrakes = 0;
        hands.setWatcher([&] {
            popups.look(hands);
            h.mixer.update(h.engine());
            h.mixer.mix(h.frame.data(), 128);
            whine = std::max(whine, h.mixer.scene().hydraulic);
            hisses += h.mixer.scene().hydraulicHisses;
            airBrakes += h.mixer.scene().airBrakes;
        });
        LevelPlay play(hands);
        play.play();
        EXPECT_EQ(whine > 0.0f, c.whine) << "scene " << c.scene;
        EXPECT_EQ(hisses > 0, c.hiss) << "scene " << c.scene << ": " << hisses;
        EXPECT_EQ(airBrakes > 0, c.airBrake) << "scene " << c.scene << ": " << airBrakes;
    }
}

// The crane's arm worked by its controls (the held arm button steps it every frame) whines
// while a section moves and falls quiet when it stops.
TEST(MachineSounds, TheCraneWhinesWhileItsArmMoves) {
    SoundHost h;
    h.openLevel("10");
    if (HasFatalFailure()) return;
    CutterController* crane = h.engine().findObjectOfType<CutterController>();
    ASSERT_NE(crane, nullptr);
    h.play(1.0f);
    EXPECT_EQ(h.mixer.scene().hydraulic, 0.0f);
    struct Case {
        int section;
        void (CutterController::*step)();
    };
    for (const Case c :
         {Case{1, &CutterController::LeftRoatation}, Case{2, &CutterController::DownRotation},
          Case{3, &CutterController::UpRotation}}) {
        crane->buttonControlBodyPart(c.section);
        float whine = 0.0f;
        for (int i = 0; i < 20; ++i) {
            (crane->*c.step)();
            h.play(kSoundFrame);
            whine = std::max(whine, h.mixer.scene().hydraulic);
        }
        EXPECT_GT(whine, 0.0f) << "section " << c.section;
        h.play(1.0f);
        EXPECT_EQ(h.mixer.scene().hydraulic, 0.0f) << "section " << c.section;
    }
}

// The truck brought to a stop lets out its air once; rolling on, it does not.
TEST(MachineSounds, TheTrucksAirBrakeHissesAtAStop) {
    SoundHost h;
    h.openLevel("11");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.host->driveVehicle);
    int airBrakes = 0;
    auto drive = [&](float throttle, float seconds) {
        ASSERT_TRUE(h.host->driveVehicle(throttle, 0.0f));
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            h.play(kSoundFrame);
            airBrakes += h.mixer.scene().airBrakes;
        }
    };
    drive(1.0f, 4.0f);
    EXPECT_EQ(airBrakes, 0);
    drive(-1.0f, 0.0f);
    // Braking down to a stop (and the brake let go before it reverses).
    for (int i = 0; i < 600 && airBrakes == 0; ++i) drive(-1.0f, kSoundFrame);
    drive(0.0f, 1.0f);
    EXPECT_EQ(airBrakes, 1);
}

}  // namespace
}  // namespace lv

#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {
namespace {

// The harvest field's parked truck idles where it stands: heard from its side, fainter from
// afar. And now and then one of the cattle lows.
TEST(PlacedSound, TheParkedTruckIdlesFromItsPlaceAndTheCattleLow) {
    SoundHost h;
    h.openLevel("8");
    if (HasFatalFailure()) return;
    VehicleService* service = VehicleService::of(h.engine());
    VehicleController* combine = service ? service->activePlayerVehicle() : nullptr;
    GameObject* truck = h.engine().find("Truck");
    ASSERT_TRUE(combine && truck);
    struct Case {
        float side, distance;
    };
    float nearGain = 0.0f;
    for (const Case c : {Case{-1.0f, 10.0f}, Case{1.0f, 10.0f}, Case{1.0f, 60.0f}}) {
        const Camera* camera = Camera::main(h.engine());
        ASSERT_NE(camera, nullptr);
        Vec3 right = camera->transform().right();
        right.y = 0.0f;
        // The combine `side` of the truck puts the truck on the other side.
        combine->gameObject().transform().setPosition(truck->transform().position() +
                                                      right.normalized() * (c.side * c.distance));
        h.play(kSoundFrame);
        const SoundScape::Targets& t = h.mixer.scene();
        EXPECT_GT(t.otherGain, 0.0f);
        if (c.distance < 20.0f) {
            EXPECT_LT(c.side * t.otherPan, -0.5f) << c.side;
            nearGain = t.otherGain;
        } else {
            EXPECT_LT(t.otherGain, 0.25f * nearGain);
        }
    }
    // Beside the pasture a cow is heard lowing before long, and well.
    GameObject* cow = h.engine().find("Cow1");
    ASSERT_NE(cow, nullptr);
    combine->gameObject().transform().setPosition(cow->transform().position() +
                                                  Vec3{0.0f, 0.0f, 12.0f});
    int moos = 0;
    float gain = 0.0f;
    for (int i = 0; i < 30 * 60 && moos == 0; ++i) {
        h.play(kSoundFrame);
        moos += h.mixer.scene().moos;
        gain = std::max(gain, h.mixer.scene().mooGain);
    }
    EXPECT_GT(moos, 0) << "no cow lowed in 30 s";
    EXPECT_GT(gain, 0.3f);
}

}  // namespace
}  // namespace lv
