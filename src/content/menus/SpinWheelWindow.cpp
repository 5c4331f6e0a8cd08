#include <cmath>
#include <string>

#include "content/menus/MenuUi.h"
#include "content/menus/MenuWindows.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "menus/SpinWheel.h"

namespace lv {

namespace {

constexpr int kSegments = 12;
constexpr float kDisc = 520.0f;

// What each segment shows, in segment order (the prizes are the wheel component's).
constexpr const char* kSegmentLabels[kSegments] = {"100",      "250",  "Tractor", "300",
                                                   "Drone",    "500",  "Drones",  "750",
                                                   "Tractors", "1000", "300",     "5 vehicles"};

// Fast at first, settling gently: a few easing shapes, one picked at random per spin.
std::vector<AnimationCurve> spinCurves() {
    std::vector<AnimationCurve> curves;
    curves.push_back(AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f));
    AnimationCurve outQuad(CurveInterpolation::Smooth);
    outQuad.addKey({0.0f, 0.0f, 0.0f, 2.0f}).addKey({1.0f, 1.0f, 0.0f, 0.0f});
    curves.push_back(outQuad);
    AnimationCurve longSettle(CurveInterpolation::Smooth);
    longSettle.addKey({0.0f, 0.0f, 0.0f, 2.5f})
        .addKey({0.6f, 0.9f, 0.6f, 0.6f})
        .addKey({1.0f, 1.0f, 0.0f, 0.0f});
    curves.push_back(longSettle);
    return curves;
}

}  // namespace

GameObject& MenuWindows::buildSpinWheel(Scene& scene, GameObject& menu) {
    Canvas& canvas = UiKit::canvas(scene, "SpinWheel", 20);
    GameObject& w = canvas.gameObject();
    UiKit::cover(scene, w, "Dim", MenuUi::kDim);
    UiKit::caption(scene, w, "Title", "Lucky Wheel",
                   {{0.5f, 1.0f}, {0.0f, -14.0f}, {600.0f, 60.0f}}, 40, TextAlignment::MiddleCenter,
                   MenuUi::kGold);

    // The disc turns about its facing axis; segment i sits under the pointer at i x 30 degrees.
    Image& disc =
        UiKit::panel(scene, w, "WheelDisc", {{0.5f, 0.5f}, {-120.0f, -20.0f}, {kDisc, kDisc}},
                     MenuUi::kCream, "wheel/disc");
    disc.raycastTarget = false;
    auto& wheel = disc.gameObject().addComponent<SpinWheel>();
    wheel.prize = {100, 250, 4, 300, 5, 500, 6, 750, 8, 1000, 300, 11};
    wheel.animationCurves = spinCurves();
    for (int i = 0; i < kSegments; ++i) {
        const float degrees = -static_cast<float>(i) * 30.0f;
        const float radians = (90.0f + degrees) * 3.14159265f / 180.0f;
        // Sums of coins as figures, machines in the player's words; white on the coloured
        // slices.
        const std::string label = kSegmentLabels[i];
        const UiKit::Place place{
            {0.5f, 0.5f},
            {std::cos(radians) * kDisc * 0.25f, std::sin(radians) * kDisc * 0.25f},
            {140.0f, 40.0f}};
        const std::string name = "Segment" + std::to_string(i);
        const bool words = label.find_first_not_of("0123456789") != std::string::npos;
        Text& t = words ? UiKit::caption(scene, disc.gameObject(), name, label, place, 24,
                                         TextAlignment::MiddleCenter, MenuUi::kCream)
                        : UiKit::label(scene, disc.gameObject(), name, label, place, 26,
                                       TextAlignment::MiddleCenter, MenuUi::kCream);
        t.fontStyle = FontStyle::Bold;
        // Along the slice's middle, from the hub out, so a long word keeps to its slice.
        // On the left half it would read upside down at rest: it turns round to read outward.
        const float along = std::cos(radians) < -0.01f ? degrees + 270.0f : degrees + 90.0f;
        t.gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, along});
    }
    UiKit::panel(scene, w, "Pointer", {{0.5f, 0.5f}, {-120.0f, kDisc / 2 - 10.0f}, {50.0f, 70.0f}},
                 MenuUi::kRed, "wheel/pointer")
        .raycastTarget = false;

    UiKit::button(scene, w, "SpinButton", "Spin", {{0.5f, 0.5f}, {330.0f, -20.0f}, {240.0f, 90.0f}},
                  MenuUi::kAmber, disc.gameObject(), "SpinWheel", "SpinTheWheel", "ui/button_spin");
    UiKit::button(scene, w, "CloseButton", "", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {64.0f, 64.0f}},
                  MenuUi::kRed, menu, "MainMenuController", "SpinWheelClose", "ui/button_close");

    GameObject& fireworks = scene.createObject("FireWorks", &w);
    fireworks.addComponent<RectLayout>().stretch();
    auto& particles = fireworks.addComponent<ParticleSystem>();
    particles.kind = ParticleKind::Fireworks;
    particles.duration = 4.0f;
    particles.emissionRate = 60.0f;
    fireworks.setActive(false);
    wheel.FireWorkEffect = &fireworks;

    w.setActive(false);
    return w;
}

}  // namespace lv
