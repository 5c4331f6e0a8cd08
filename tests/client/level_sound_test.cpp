#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/autopilot/LevelPlay.h"
#include "app/autopilot/PlayerHands.h"
#include "app/autopilot/PopupWatch.h"
#include "client/AudioMixer.h"
#include "client/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "menus/SpinWheel.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "support/SoundHost.h"

namespace lv {
namespace {

using test::SoundHost;
constexpr float kFrame = test::kSoundFrame;

float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// The fundamental of a sound by autocorrelation, between 15 and 400 Hz: low-passed first (the
// birds and the hiss go), then the shortest lag whose correlation comes near the best one, so a
// multiple of the period does not pass for the period.
float fundamentalHz(std::vector<float> s) {
    float a = 0.0f, b = 0.0f;
    const float k = 1.0f - std::exp(-2.0f * 3.14159265f * 600.0f / SoundBank::rate);
    for (float& v : s) {
        a += k * (v - a);
        b += k * (a - b);
        v = b;
    }
    const int minLag = SoundBank::rate / 400, maxLag = SoundBank::rate / 15;
    const int n = static_cast<int>(s.size()) - maxLag;
    std::vector<float> r(static_cast<std::size_t>(maxLag + 1), 0.0f);
    float energy = 0.0f;
    for (int i = 0; i < n; ++i) energy += s[i] * s[i];
    if (energy <= 0.0f) return 0.0f;
    float best = 0.0f;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        float sum = 0.0f;
        for (int i = 0; i < n; ++i) sum += s[i] * s[i + lag];
        r[static_cast<std::size_t>(lag)] = sum / energy;
        best = std::max(best, r[static_cast<std::size_t>(lag)]);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        const float v = r[static_cast<std::size_t>(lag)];
        if (v >= 0.85f * best && v >= r[static_cast<std::size_t>(lag - 1)] &&
            v >= r[static_cast<std::size_t>(lag + 1)]) {
            return static_cast<float>(SoundBank::rate) / static_cast<float>(lag);
        }
    }
    return 0.0f;
}

// Each kind of machine, driven by the player's pedal (or the drone's throttle slider): the note
// measured in the level's mix climbs as the throttle opens. Music is switched off as a player
// would, so that the engine is what the ear hears; the countryside plays on.
TEST(LevelSound, TheEngineNoteRisesWithThrottle) {
    struct Case {
        const char* scene;
        const char* machine;
    };
    for (const Case c : {Case{"3", "tractor"}, Case{"8", "combine"}, Case{"10", "forestry"},
                         Case{"11", "truck"}, Case{"7", "drone"}}) {
        SoundHost h;
        h.store().setInt(ProgressKeys::MusicOnOff, 2);
        h.openLevel(c.scene);
        if (HasFatalFailure()) return;
        HeliController* heli = h.engine().findObjectOfType<HeliController>();
        auto throttle = [&](float t) {
            if (heli && heli->slidval) {
                heli->slidval->setValue(t);
            } else {
                ASSERT_TRUE(h.host->driveVehicle && h.host->driveVehicle(t, 0.0f)) << c.machine;
            }
        };
        throttle(0.0f);
        const float idle = fundamentalHz(h.play(2.0f, 0.5f));
        throttle(1.0f);
        const float open = fundamentalHz(h.play(3.0f, 0.5f));
        // What was measured is the machine's own note, not a tone of the countryside.
        const float played = heli ? h.mixer.rotorNoteHz() : h.mixer.engineNoteHz();
        std::printf("%-9s idle %.1f Hz, full throttle %.1f Hz (voice at %.1f Hz)\n", c.machine,
                    idle, open, played);
        EXPECT_NEAR(open, played, 0.1f * played) << c.machine;
        EXPECT_GT(idle, 15.0f) << c.machine << ": no note found at idle";
        EXPECT_GT(open, idle * 1.6f)
            << c.machine << ": " << idle << " Hz at idle, " << open << " Hz at full throttle";
    }
}

// The music switch silences the music and nothing else; the sound switch the machines and
// nothing else; the pause everything.
TEST(LevelSound, TheSwitchesAndThePauseSilenceTheirOwnPart) {
    SoundHost h;
    h.openLevel("3");
    ASSERT_TRUE(h.host->driveVehicle && h.host->driveVehicle(0.6f, 0.0f));
    h.play(1.0f);
    EXPECT_GT(h.mixer.meters().music, 0.01f);
    EXPECT_GT(h.mixer.meters().machines, 0.05f);

    GameLogic* logic = h.engine().findObjectOfType<GameLogic>();
    ASSERT_TRUE(logic && logic->MusicToggle && logic->SoundToggle);
    logic->MusicToggle->setIsOn(false);
    h.play(3.0f);
    EXPECT_EQ(h.mixer.meters().music, 0.0f);
    EXPECT_GT(h.mixer.meters().machines, 0.05f);

    logic->MusicToggle->setIsOn(true);
    logic->SoundToggle->setIsOn(false);
    h.play(3.0f);
    EXPECT_GT(h.mixer.meters().music, 0.01f);
    EXPECT_EQ(h.mixer.meters().machines, 0.0f);
    EXPECT_EQ(h.store().getInt(ProgressKeys::Sound), 3);

    logic->SoundToggle->setIsOn(true);
    AudioListener::setPause(h.engine(), true);
    EXPECT_EQ(peak(h.play(3.0f, 0.5f)), 0.0f);
    AudioListener::setPause(h.engine(), false);
    EXPECT_GT(peak(h.play(1.0f, 0.5f)), 0.05f);
}

// The menu and the levels have pieces of their own: leaving the menu for a level changes what
// plays, and each starts from its own beginning.
TEST(LevelSound, TheMusicChangesBetweenMenuAndLevel) {
    SoundHost h;
    h.store().setInt(ProgressKeys::Sound, 3);  // the music alone in the mix
    ASSERT_TRUE(h.host->open("MainMenu"));
    const std::vector<float> menu = h.play(8.0f, 8.0f);
    EXPECT_EQ(h.mixer.musicPiece(), MusicComposer::Piece::Menu);
    h.openLevel("3");
    const std::vector<float> level = h.play(8.0f, 8.0f);
    EXPECT_EQ(h.mixer.musicPiece(), MusicComposer::Piece::Level);
    EXPECT_GT(peak(menu), 0.02f);
    EXPECT_GT(peak(level), 0.02f);
    // Not the same notes: the two renders barely correlate.
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < std::min(menu.size(), level.size()); ++i) {
        ab += menu[i] * level[i];
        aa += menu[i] * menu[i];
        bb += level[i] * level[i];
    }
    EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb), 0.3);
}

// Paying coins rings the jingle; the sky's name gives the countryside its time of day.
TEST(LevelSound, CoinsJingleAndTheSkySetsTheBand) {
    SoundHost h;
    ASSERT_TRUE(h.host->open("MainMenu"));
    h.play(1.0f);
    const std::size_t before = h.mixer.activeVoices();
    h.store().setInt(ProgressKeys::coins, h.store().getInt(ProgressKeys::coins) + 500);
    h.play(kFrame * 2);
    EXPECT_GT(h.mixer.activeVoices(), before);
    EXPECT_GT(h.mixer.meters().clips, 0.05f);

    struct Sky {
        const char* texture;
        TextureVoice::Band band;
    };
    for (const Sky s : {Sky{"skies/night", TextureVoice::Band::Night},
                        Sky{"skies/golden_hour", TextureVoice::Band::Sunset},
                        Sky{"skies/light_clouds", TextureVoice::Band::Morning},
                        Sky{"skies/clear_noon", TextureVoice::Band::Noon}}) {
        Material m("Sky");
        m.mainTexture = s.texture;
        EXPECT_EQ(SoundScape::bandOf(&m), s.band) << s.texture;
    }
    EXPECT_EQ(SoundScape::bandOf(nullptr), TextureVoice::Band::Noon);
}

// The fire level: the flames crackle in the mix, louder as the drone comes near.
TEST(LevelSound, FiresCrackleNearerLouder) {
    SoundHost h;
    h.openLevel("9");
    h.play(0.5f);
    const float fire = h.mixer.scene().fire;
    EXPECT_GT(fire, 0.0f);
    HeliController* heli = h.engine().findObjectOfType<HeliController>();
    ASSERT_NE(heli, nullptr);
    GameObject* flames = h.engine().find("fire2");
    ASSERT_NE(flames, nullptr);
    heli->gameObject().transform().setPosition(flames->transform().position() +
                                               Vec3{0.0f, 6.0f, 0.0f});
    h.play(kFrame);
    EXPECT_GT(h.mixer.scene().fire, fire);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// The work itself, played to its end as a player would (the autopilot's hands), with the sound
// mixed after every frame: each kind of work is heard while it is done.
TEST(LevelSound, TheWorkIsHeardWhileItIsDone) {
    struct Case {
        const char* scene;
        const char* work;
        float SoundScape::Targets::*part;
    };
    for (const Case c : {Case{"8", "harvest", &SoundScape::Targets::harvest},
                         Case{"10", "saw", &SoundScape::Targets::saw},
                         Case{"7", "spray", &SoundScape::Targets::spray},
                         Case{"9", "water on fire", &SoundScape::Targets::water}}) {
        SoundHost h;
        ASSERT_TRUE(h.host->open(c.scene));
        PlayerHands hands(*h.host);
        PopupWatch popups;
        float heard = 0.0f;
        float machines = 0.0f;
        hands.setWatcher([&] {
            popups.look(hands);
            // A short block a frame is enough to meter the parts (and keeps the test quick).
            h.mixer.update(h.engine());
            h.mixer.mix(h.frame.data(), 128);
            const float part = h.mixer.scene().*c.part;
            heard = std::max(heard, part);
            if (part > 0.0f) machines = std::max(machines, h.mixer.meters().machines);
        });
        LevelPlay play(hands);
        play.play();
        EXPECT_GT(heard, 0.0f) << c.work << " never heard in scene " << c.scene << " ("
                               << play.kind() << ": " << play.note() << ")";
        EXPECT_GT(machines, 0.02f) << c.work;
    }
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// The prize wheel ticks once for each segment it turns past, however the turn is split into
// frames, and not at all while it stands.
TEST(LevelSound, ThePrizeWheelTicksPastEachSegment) {
    SoundHost h;
    ASSERT_TRUE(h.host->open("MainMenu"));
    h.play(1.0f);
    SpinWheel* wheel = h.engine().findObjectOfType<SpinWheel>(true);
    ASSERT_NE(wheel, nullptr);
    for (GameObject* o = &wheel->gameObject(); o; o = o->parent()) o->setActive(true);
    h.play(kFrame * 2);
    ASSERT_GT(wheel->anglePerItem, 0.0f);
    int ticks = 0;
    auto turn = [&](float degrees) {
        Transform& t = wheel->transform();
        t.setLocalEulerAngles(t.localEulerAngles() + Vec3{0.0f, 0.0f, degrees});
        h.play(kFrame);
        ticks += h.mixer.scene().wheelTicks;
    };
    // Five segments in steps of a third of one.
    for (int i = 0; i < 15; ++i) turn(wheel->anglePerItem / 3.0f);
    EXPECT_EQ(ticks, 5);
    ticks = 0;
    for (int i = 0; i < 10; ++i) turn(0.0f);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace lv
