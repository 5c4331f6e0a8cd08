/*
 * Hangs moving props on a farm that has already been built. Each helper in the unnamed namespace
 * makes one prop by creating child objects, giving them shapes or models and wiring up a behaviour
 * component; the motion itself comes later, when those components run. addFarmLife calls the
 * helpers in turn, and the dog and farmer depend on a child named "Tractor", so the tractor has to
 * be in the backdrop before the call. Props refer to each other through plain pointers to objects
 * in the same scene.
 */
#include "content/menus/FarmLife.h"

#include <cstdint>
#include <memory>
#include <string>

#include "content/scenery/FarmScenery.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/PathMover.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenery/RandomAnimation.h"
#include "scenery/Rendeingonline.h"
#include "scenery/coding.h"
#include "scenery/instantiateplane.h"
#include "scenery/manager.h"
#include "scenery/rotatearround.h"
#include "scenery/scrollall.h"

namespace lv {

namespace {

const Color kWool{0.93f, 0.92f, 0.88f, 1.0f};

// The curve is addressed to a child called "Head" by name, so a clip has an effect just on an
// object with such a child. Graze, for example, eases its pitch from 0 at time 0 to 40 at 2
// seconds.
std::shared_ptr<AnimationClip> clip(const char* name, float length, AnimProperty property,
                                    float from, float to) {
    auto c = std::make_shared<AnimationClip>(name, length, false);
    c->addCurve("Head", property, AnimationCurve::easeInOut(0.0f, from, length, to));
    return c;
}

// Nine clips as the random player expects them: 0 and 7 walk, 8 walks only for an animal tagged
// "move" (this one is: its wandering clip takes it along the path), the rest are done standing.
void sheep(Scene& scene, GameObject& farm) {
    GameObject& s = scene.createObject("Sheep", &farm);
    s.setTag("move");
    // Used twice: as the local position, and added to the farm's position as the first path point,
    // so that the path begins where the sheep stands. The two agree while the farm has no rotation
    // or scale.
    const Vec3 from{9.0f, 0.0f, 4.0f};
    s.transform().setLocalPosition(from);
    // The clips turn and dip the animal's look, not its place, which the path owns.
    GameObject& head = scene.createObject("Head", &s);
    FarmScenery::model(scene, &head, "Wool", "cow", {}, kWool, {}, Vec3{0.55f, 0.55f, 0.55f});
    Animation& animation = s.addComponent<Animation>();
    // Playback is left to RandomAnimation, so no clip may start by itself.
    animation.playAutomatically = false;
    auto& random = s.addComponent<RandomAnimation>();
    // Position in this list carries meaning, so a clip inserted before the end shifts the walking
    // ones to other indices.
    random.allanim = {
        clip("Walk", 1.0f, AnimProperty::LocalEulerX, 0.0f, 8.0f),
        clip("Graze", 2.0f, AnimProperty::LocalEulerX, 0.0f, 40.0f),
        clip("LookLeft", 1.0f, AnimProperty::LocalEulerY, 0.0f, -35.0f),
        clip("LookRight", 1.0f, AnimProperty::LocalEulerY, 0.0f, 35.0f),
        clip("Shake", 0.6f, AnimProperty::LocalEulerZ, -10.0f, 10.0f),
        clip("Nod", 0.8f, AnimProperty::LocalEulerX, -10.0f, 10.0f),
        clip("Rest", 2.0f, AnimProperty::LocalPositionY, 0.0f, -0.2f),
        clip("Trot", 0.8f, AnimProperty::LocalEulerX, 0.0f, 12.0f),
        clip("Wander", 1.2f, AnimProperty::LocalEulerY, -15.0f, 15.0f),
    };
    // Taken from the list, 9 here, so that it follows when a clip is added or removed.
    random.Rangeel = static_cast<int>(random.allanim.size());
    for (const auto& c : random.allanim) animation.addClip(c);
    PathMover& path = s.addComponent<PathMover>();
    // Path points are absolute: with the farm at x 100 they lie at x 109 and x 113. The leg is (4,
    // 0, 5), about 6.4 units.
    path.points = {farm.transform().position() + from,
                   farm.transform().position() + Vec3{13.0f, 0.0f, 9.0f}};
    path.speed = 0.7f;
    path.loopType = PathLoop::PingPong;
    path.orientToPath = true;
    path.moveOnStart = true;
}

// The three form a chain: the dog gets the tractor, the farmer gets the dog, so the dog has to
// exist before the farmer is wired.
void dogAndFarmer(Scene& scene, GameObject& farm, GameObject& tractor) {
    GameObject& dog = scene.createObject("Dog", &farm);
    // The tractor's local position is reused as it is, which is right when both hang directly
    // under the farm. A tractor at (2, 0, 1) puts the dog at (6, 0, 1).
    dog.transform().setLocalPosition(tractor.transform().localPosition() + Vec3{4.0f, 0, 0});
    FarmScenery::model(scene, &dog, "DogBody", "cow", {}, Color{0.55f, 0.36f, 0.2f, 1}, {},
                       Vec3{0.3f, 0.35f, 0.3f});
    dog.addComponent<rotatearround>().tractorpos = &tractor;

    GameObject& farmer = scene.createObject("Farmer", &farm);
    farmer.transform().setLocalPosition({-5.0f, 0.0f, 0.5f});
    FarmScenery::model(scene, &farmer, "FarmerFigure", "farmer", {}, Color{0.2f, 0.3f, 0.6f, 1});
    farmer.addComponent<coding>().target = &dog;
}

void stream(Scene& scene, GameObject& farm) {
    // Raised to 0.02, while the furrows lie at 0.015, so the flat planes do not share one height
    // and flicker where they meet.
    GameObject& water =
        FarmScenery::shape(scene, farm, "StreamWater", MeshKind::Plane, {-20.0f, 0.02f, 12.0f},
                           {4.0f, 1.0f, 40.0f}, Color::white());
    water.transform().setLocalEulerAngles({0.0f, 80.0f, 0.0f});
    MeshRenderer* look = water.getComponent<MeshRenderer>();
    // Without a renderer the plane stays as it is, and no scroller is added that would hold a null
    // pointer.
    if (!look) return;
    look->material().mainTexture = "textures/water";
    water.addComponent<scrollall>().quadRenderer = look;
}

// The strips are laid by the row's own clip as the menu opens: copy i lies i row lengths behind.
void furrowRow(Scene& scene, GameObject& farm) {
    // This strip is a real object in the farm and also the pattern the row is given to copy.
    GameObject& strip =
        FarmScenery::shape(scene, farm, "Furrows", MeshKind::Plane, {12.0f, 0.015f, 0.0f},
                           {6.0f, 1.0f, 1.6f}, Color::white());
    MeshRenderer* look = strip.getComponent<MeshRenderer>();
    if (look) look->material().mainTexture = "textures/furrow";
    GameObject& row = scene.createObject("FurrowRow", &farm);
    row.transform().setLocalPosition({12.0f, 0.015f, -2.0f});
    auto& planes = row.addComponent<instantiateplane>();
    planes.PlaneOfField = &strip;
    planes.loopcounter = 5;
    auto lay = std::make_shared<AnimationClip>("LayFurrows", 0.2f, false);
    // The clip has no curves and exists to fire this event halfway through. The method is named by
    // a string, so renaming it elsewhere compiles but breaks the link.
    lay->addEvent(0.1f, "FieldPlaneInstantiate");
    Animation& animation = row.addComponent<Animation>();
    animation.clip = lay;
    animation.playAutomatically = true;
}

// A tiny BMP: the sign painted in two colours, the picture the billboard carries with it.
std::string carriedPicture() {
    constexpr int w = 4, h = 4;
    constexpr int rowBytes = w * 3;  // 12, already a multiple of four
    constexpr int pixels = rowBytes * h;
    // 54 bytes of headers (14 for the file, 40 for the image) plus 48 of pixels make 102. Zero
    // filling matters: header fields not written below, such as compression, are meant to be 0.
    std::string b(54 + pixels, '\0');
    // Writes the lowest byte first, as the format demands whatever the machine's own order: 102
    // becomes 66 00 00 00 in hex.
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    // One plane and 24 bits per pixel. Both are 16-bit fields whose high byte is already 0.
    b[26] = 1;
    b[28] = 24;
    put32(34, pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A positive height means rows are stored from the bottom up, so rows 0 and 1 are the
            // lower half of the picture: green below, orange above.
            const bool band = y < 2;
            // Pixel x 2 in row 1 starts at 54 + 12 + 6 = 72.
            const std::size_t at = 54 + static_cast<std::size_t>(y * rowBytes + x * 3);
            // Blue, green, red.
            b[at] = static_cast<char>(band ? 0x30 : 0x20);
            b[at + 1] = static_cast<char>(band ? 0x90 : 0x60);
            b[at + 2] = static_cast<char>(band ? 0x40 : 0xD0);
        }
    }
    return b;
}

void billboard(Scene& scene, GameObject& farm) {
    GameObject& board = scene.createObject("Billboard", &farm);
    board.transform().setLocalPosition({14.0f, 0.0f, 18.0f});
    board.transform().setLocalEulerAngles({0.0f, -20.0f, 0.0f});
    FarmScenery::model(scene, &board, "Post", "fence.post", {}, Color{0.4f, 0.28f, 0.16f, 1}, {},
                       Vec3{1.0f, 3.0f, 1.0f});
    // Poster and sign are children of the board, so its turn of -20 degrees carries them along
    // with the post.
    GameObject& poster =
        FarmScenery::shape(scene, board, "BillboardPoster", MeshKind::Box, {0, 3.6f, 0},
                           {5.0f, 2.4f, 0.1f}, Color{0.95f, 0.93f, 0.85f, 1});
    GameObject& sign = FarmScenery::shape(scene, board, "BillboardSign", MeshKind::Box,
                                          {0, 1.0f, 0.12f}, {1.2f, 0.6f, 0.05f}, Color{1, 1, 1, 1});
    auto& online = poster.addComponent<Rendeingonline>();
    // The address is a setting (web.scenery_texture); without one nothing is fetched.
    online.imageTA = carriedPicture();
    // The component sits on the poster but is handed the renderer of the small sign.
    online.Newwcube = sign.getComponent<MeshRenderer>();
}

}  // namespace

void addFarmLife(Scene& scene, GameObject& backdrop) {
    backdrop.addComponent<manager>();
    sheep(scene, backdrop);
    // A farm without a tractor loses just the dog and the farmer; the remaining props are still
    // built.
    if (GameObject* tractor = backdrop.findChild("Tractor")) {
        dogAndFarmer(scene, backdrop, *tractor);
    } else {
        Log::warn("main menu: no tractor in the farm for the dog to circle");
    }
    stream(scene, backdrop);
    furrowRow(scene, backdrop);
    billboard(scene, backdrop);
}

}  // namespace lv
