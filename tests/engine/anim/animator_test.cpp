/*
 * Checks the state machine player and the plain clip player by running frames and reading the fill
 * of an image on the same object. Each clip is one second long and a default frame advances it by
 * a sixtieth, so frame counts translate directly into fill values. Clip events land in a receiver
 * on that object, whose counters show how often they fired. The scene has to be opened before
 * frames are run, because opening it creates the components that the raw pointers refer to.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Receiver.h"
#include "support/EngineFixture.h"

using lv::AnimationClip;
using lv::AnimationCurve;
using lv::Animator;
using lv::AnimatorController;
using lv::AnimProperty;
using lv::test::EngineFixture;
using lv::test::Receiver;

namespace {

// The curve is linear over the clip's single second, so the fill at time t is from + (to - from) *
// t. A clip from 1.0 to 0.5 therefore shows 0.75 halfway. Equal ends give a constant fill that
// identifies which state is writing.
std::shared_ptr<AnimationClip> fillClip(const char* name, float from, float to, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, loop);
    clip->addCurve("", AnimProperty::ImageFill, AnimationCurve::linear(0.0f, from, 1.0f, to));
    return clip;
}

// Image, animator and receiver share one object, so the animator's curve and events reach the
// other two. The pointers are borrowed from the fixture's scene and are valid no longer than that
// scene.
struct Gauge {
    EngineFixture f;
    lv::Image* image = nullptr;
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;

    explicit Gauge(std::shared_ptr<AnimatorController> controller) {
        f.open([&](lv::Scene& s) {
            auto& o = s.createObject("ImgAnimator");
            image = &o.addComponent<lv::Image>();
            animator = &o.addComponent<Animator>();
            receiver = &o.addComponent<Receiver>();
            // The builder moves the controller out of the constructor's parameter, so it can run
            // once per Gauge; a second run would hand over a null pointer.
            animator->setController(std::move(controller));
        });
    }
};

// With a single state and no defaultState set, playback begins in "Fill".
std::shared_ptr<AnimatorController> single(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Single";
    c->addState("Fill", std::move(clip));
    return c;
}

}  // namespace

TEST(Animator, ClipCurveDrivesTheImageFillAndEventsFireOnceIncludingAtTheEnd) {
    auto clip = fillClip("fill", 0.0f, 1.0f, false);
    // The events are added out of time order and sit on both edges of the clip. The one at 0.0
    // must fire when playback begins, and the one at 1.0 must fire although the clip stops there.
    clip->addEvent(1.0f, "Hit").addEvent(0.0f, "Add", 1);
    Gauge g(single(clip));
    g.f.frames(30);
    EXPECT_NEAR(g.image->fillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(g.receiver->total, 1);
    EXPECT_EQ(g.receiver->hits, 0);
    // 120 frames in all are two seconds, twice the clip's length, so an end event that repeated
    // would push hits above 1.
    g.f.frames(90);
    EXPECT_EQ(g.image->fillAmount(), 1.0f);
    EXPECT_EQ(g.receiver->hits, 1);
    EXPECT_EQ(g.receiver->total, 1);
    // A finished clip no longer writes: what the game sets stays.
    g.image->setFillAmount(0.3f);
    g.f.frames(5);
    EXPECT_EQ(g.image->fillAmount(), 0.3f);
}

TEST(Animator, LoopingClipFiresItsEventOncePerPass) {
    auto clip = fillClip("pulse", 0.0f, 1.0f, true);
    clip->addEvent(0.5f, "Hit");
    Gauge g(single(clip));
    // The playhead passes the event at 0.5, 1.5 and 2.5 seconds, which makes three hits; the next
    // would come at 3.5. The fourth pass stands at 0.25, and the tolerance of 0.02 is slightly
    // more than one frame's progress of 1/60.
    g.f.seconds(3.25f);
    EXPECT_EQ(g.receiver->hits, 3);
    EXPECT_NEAR(g.image->fillAmount(), 0.25f, 0.02f);
}

TEST(Animator, IntegerParametersMoveTheStateMachine) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Rest", fillClip("rest", 0.0f, 0.0f, true));
    c->addState("Fly", fillClip("fly", 1.0f, 1.0f, true));
    c->addState("Land", fillClip("land", 1.0f, 0.5f, false));
    // The parameter starts at the value that leads from Fly to Land. That transition applies from
    // Fly alone, so the machine has to stay in Rest.
    c->addParameter("BIRDCONTROLLER", 5);
    c->addAnyStateTransition("Fly", "BIRDCONTROLLER", 6);
    c->addTransition("Fly", "Land", "BIRDCONTROLLER", 5);
    // This transition has no parameter condition; it is taken when Land's clip has run out.
    c->addExitTransition("Land", "Rest");
    Gauge g(c);
    g.f.frames(3);
    EXPECT_EQ(g.animator->currentStateName(), "Rest");
    EXPECT_EQ(g.animator->GetInteger("BIRDCONTROLLER"), 5);

    g.animator->SetInteger("BIRDCONTROLLER", 6);
    // One frame is enough both to take the transition and to write the new state's fill.
    g.f.frames(1);
    EXPECT_EQ(g.animator->currentStateName(), "Fly");
    EXPECT_EQ(g.image->fillAmount(), 1.0f);
    // While the parameter holds, "any state" does not restart the state it leads to.
    g.f.frames(90);
    EXPECT_EQ(g.animator->currentStateName(), "Fly");
    // 90 frames are 1.5 passes of the clip. Normalized time keeps counting past 1 on a looping
    // clip, so a value above 1.4 shows that Fly was not entered again on the way.
    EXPECT_GT(g.animator->normalizedTime(), 1.4f);

    g.animator->SetInteger("BIRDCONTROLLER", 5);
    g.f.frames(1);
    EXPECT_EQ(g.animator->currentStateName(), "Land");
    g.f.frames(65);  // one pass of the clip, then its exit
    EXPECT_EQ(g.animator->currentStateName(), "Rest");
}

TEST(Animator, SpeedZeroAndTimeScaleZeroHoldThePlayhead) {
    struct Case {
        const char* what;
        float speed, timeScale;
    };
    // Either factor at zero stops the clip, so both cases run the same steps and differ in which
    // one is zero.
    for (const Case& c : {Case{"speed 0", 0.0f, 1.0f}, Case{"time scale 0", 1.0f, 0.0f}}) {
        Gauge g(single(fillClip("fill", 0.0f, 1.0f, false)));
        // 12 frames bring the fill to about 0.2, well away from both ends, so a jump to the start
        // or the end would be noticed.
        g.f.frames(12);
        const float before = g.image->fillAmount();
        g.animator->speed = c.speed;
        g.f.engine.time().timeScale = c.timeScale;
        g.f.frames(30);
        EXPECT_EQ(g.image->fillAmount(), before) << c.what;
        g.image->setFillAmount(0.9f);  // the game's own write survives a held animator
        g.f.frames(3);
        EXPECT_EQ(g.image->fillAmount(), 0.9f) << c.what;
        // Both factors are put back, whichever one the case had changed.
        g.animator->speed = 1.0f;
        g.f.engine.time().timeScale = 1.0f;
        // Six frames add 0.1 to the held playhead. The result is about 0.3 and not 1.0, because
        // the curve continues from its own time and ignores the 0.9 written meanwhile.
        g.f.frames(6);
        EXPECT_NEAR(g.image->fillAmount(), before + 0.1f, 1e-4f) << c.what;
    }
}

TEST(Animator, ControllerSwapStartsTheNewControllersDefaultState) {
    auto first = single(fillClip("fill", 0.0f, 1.0f, false));
    first->addParameter("Cattle", 1);
    auto second = std::make_shared<AnimatorController>();
    second->addState("Walk", fillClip("walk", 0.2f, 0.2f, true));
    second->addState("Graze", fillClip("graze", 0.7f, 0.7f, true));
    // Naming a default overrides the order of adding; without it the first state, "Walk", would be
    // expected.
    second->defaultState = "Graze";
    second->addParameter("Cattle", 0);
    Gauge g(first);
    g.animator->SetInteger("Cattle", 3);
    g.f.frames(10);
    // State and parameters are checked before another frame runs, so the swap must reset both
    // inside this call. "Cattle" then reads 0 from the second controller, neither the 3 set by the
    // game nor the first controller's 1.
    g.animator->setController(second);
    EXPECT_EQ(g.animator->runtimeAnimatorController(), second);
    EXPECT_EQ(g.animator->currentStateName(), "Graze");
    EXPECT_EQ(g.animator->GetInteger("Cattle"), 0);
    g.f.frames(1);
    EXPECT_FLOAT_EQ(g.image->fillAmount(), 0.7f);
}

TEST(Animator, SwitchingOffAndOnRestartsFromTheDefaultState) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Reel", fillClip("reel", 0.0f, 1.0f, false));
    c->addState("Stop", fillClip("stop", 0.0f, 0.0f, false));
    Gauge g(c);
    g.animator->SetInteger("Speed", 4);
    g.animator->Play("Stop");
    g.f.frames(5);
    EXPECT_EQ(g.animator->currentStateName(), "Stop");
    g.animator->setEnabled(false);
    g.f.frames(5);
    // Enabling enters the default state at once, without waiting for a frame, and the 4 set
    // earlier no longer reads back.
    g.animator->setEnabled(true);
    EXPECT_EQ(g.animator->currentStateName(), "Reel");
    EXPECT_EQ(g.animator->GetInteger("Speed"), 0);
    // Half a second from the start of "Reel" gives 0.5, so the clip began at zero when the
    // animator was switched on.
    g.f.frames(30);
    EXPECT_NEAR(g.image->fillAmount(), 0.5f, 1e-4f);
    // An inactive object's animator stands still.
    g.image->gameObject().setActive(false);
    // Ten more frames would have raised the fill to about 0.67 had the animator kept running.
    g.f.frames(10);
    EXPECT_NEAR(g.image->fillAmount(), 0.5f, 1e-4f);
}

TEST(Animation, PlaysByNameRunsToItsEndAndStops) {
    EngineFixture f;
    lv::Animation* anim = nullptr;
    lv::Image* image = nullptr;
    auto rise = fillClip("rise", 0.0f, 1.0f, false);
    auto spin = fillClip("spin", 0.0f, 1.0f, true);
    f.open([&](lv::Scene& s) {
        auto& o = s.createObject("Cow");
        image = &o.addComponent<lv::Image>();
        anim = &o.addComponent<lv::Animation>();
        // The default clip is set inside the builder, before the component starts, so that its
        // start finds something to play.
        anim->clip = rise;
        anim->addClip(spin);
    });
    EXPECT_FALSE(anim->isPlaying());  // the default clip starts with the component's start
    f.frames(1);
    EXPECT_TRUE(anim->isPlaying("rise"));
    // Together with the first frame this makes 71, past the 60 that the clip needs, so it has
    // ended by itself.
    f.frames(70);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(image->fillAmount(), 1.0f);

    anim->Play("spin");
    f.frames(15);
    EXPECT_TRUE(anim->isPlaying("spin"));
    anim->Stop();
    // Stopping leaves the fill at the value last written; it is not rewound to the clip's
    // beginning.
    const float held = image->fillAmount();
    f.frames(15);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(image->fillAmount(), held);

    // The capture has to exist before the failing call, whose warning must name the missing clip.
    lv::test::WarnCapture warnings;
    anim->Play("nope");
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(warnings.mentions("nope"));
}
