// The player sees their own machine: in every level scene, with the vehicle it opens with and one
// more from the garage, the camera the window draws last shows the machine near the middle of the
// picture, in front of it and not too far off: when the opening objective is closed, after a few
// seconds of driving (or flying), and in each of the five views of the camera button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleService.h"

namespace lv::test {
namespace {

constexpr float kAspect = 16.0f / 9.0f;
constexpr float kMiddle = 0.8f;  // of the half-width and half-height of the picture
constexpr float kNearest = 2.0f;
constexpr float kFarthest = 60.0f;

// What the window shows: every enabled camera is drawn in ascending depth, so the picture is the
// last one's.
Camera* shownCamera(Engine& engine) {
    std::vector<Camera*> cameras;
    engine.findObjectsOfType<Camera>(cameras);
    std::erase_if(cameras, [](Camera* c) { return !c->enabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras.empty() ? nullptr : cameras.back();
}

GameObject* playersMachine(GameLogic& logic) {
    for (GameObject* v : logic.AllTractor) {
        if (v && v->activeInHierarchy()) return v;
    }
    return nullptr;
}

// Drawn parts of the machine's own body, near its origin (an implement or a reel hanging off it
// does not make the machine itself visible).
int bodyParts(GameObject& machine) {
    int parts = 0;
    const Vec3 origin = machine.transform().position();
    forEachObject(machine, [&](GameObject& o) {
        auto* r = o.getComponent<MeshRenderer>();
        if (r && r->enabled() && o.activeInHierarchy() &&
            (o.transform().position() - origin).length() < 2.0f) {
            ++parts;
        }
    });
    return parts;
}

struct Case {
    std::string scene;
    StoreProfile
        profile;  // Fresh opens with vehicle 0 / drone 1, Seasoned with tractor 6 / drone 9
};

std::string nameOf(const Case& c) {
    return "scene " + c.scene +
           (c.profile == StoreProfile::Fresh ? " (first vehicle)" : " (a later vehicle)");
}

class VehicleInView : public ::testing::TestWithParam<Case> {
protected:
    ContentHost host{"English"};
    GameLogic* logic = nullptr;
    HeliController* heli = nullptr;

    void open() {
        const Case& c = GetParam();
        host.arriveAt(c.scene, c.profile);
        // The tutorial panels pause the game; they are not what is looked at here.
        host.store().setInt(ProgressKeys::TutorialPref, 2);
        host.store().setInt(ProgressKeys::TutorialPrefdRONE, 2);
        ASSERT_TRUE(host.host->open(c.scene));
        host.frames(120);  // past the camera defaults set 1.5 s in
        logic = host.engine().findObjectOfType<GameLogic>();
        ASSERT_NE(logic, nullptr);
        heli = host.engine().findObjectOfType<HeliController>();
        if (c.scene == "1") walkIntoTheCab();
        GameObject* close = host.engine().find("ObjectiveClose");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->getComponent<Button>()->click());
        host.frames(30);
    }

    void walkIntoTheCab() {
        GameObject* walker = host.engine().find("ThirdPErsonController");
        GameObject* cab = host.engine().find("InVehicle", true);
        ASSERT_NE(walker, nullptr);
        ASSERT_NE(cab, nullptr);
        host.engine().sendTriggerEnter(*walker, *cab);
        host.engine().sendTriggerEnter(*cab, *walker);
        host.frames(240);
    }

    // Full throttle ahead for `seconds`; a drone climbs off its pad and flies forward.
    void goForward(float seconds) {
        if (heli && heli->slidval) {
            heli->slidval->setValue(1.0f);
            heli->ChangingSliderValue();
            heli->ForwardMovementDown();
        }
        VehicleService* service = VehicleService::of(host.engine());
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            if (service && !heli) service->setInputs(1.0f, 0.0f);
            host.frames(1);
        }
    }

    void expectInView(const std::string& when) {
        SCOPED_TRACE(nameOf(GetParam()) + ", " + when);
        GameObject* machine = playersMachine(*logic);
        ASSERT_NE(machine, nullptr) << "no vehicle switched on";
        EXPECT_GT(bodyParts(*machine), 0) << machine->name() << " has nothing drawn";
        Camera* camera = shownCamera(host.engine());
        ASSERT_NE(camera, nullptr) << "no camera";
        const Vec3 p = machine->transform().position();
        const Vec4 clip =
            camera->projectionMatrix(kAspect) * camera->viewMatrix() * Vec4{p.x, p.y, p.z, 1.0f};
        const Vec3 eye = camera->transform().position();
        const float distance = (p - eye).length();
        char where[200];
        std::snprintf(where, sizeof where, "%s from %s at (%.1f %.1f %.1f), %.1f m off",
                      machine->name().c_str(), camera->gameObject().name().c_str(), eye.x, eye.y,
                      eye.z, distance);
        ASSERT_GT(clip.w, 0.0f) << where << ": behind the camera";
        EXPECT_LE(std::fabs(clip.x / clip.w), kMiddle) << where << ": off to the side";
        EXPECT_LE(std::fabs(clip.y / clip.w), kMiddle) << where << ": above or below the picture";
        EXPECT_GE(distance, kNearest) << where;
        EXPECT_LE(distance, kFarthest) << where;
    }
};

TEST_P(VehicleInView, AtTheStartAndAfterDriving) {
    open();
    expectInView("when the objective closes");
    GameObject* machine = playersMachine(*logic);
    ASSERT_NE(machine, nullptr);
    const Vec3 start = machine->transform().position();
    goForward(3.0f);
    // Otherwise the camera was never asked to follow anything.
    EXPECT_GT((machine->transform().position() - start).length(), 3.0f)
        << nameOf(GetParam()) << ": did not move";
    expectInView("after 3 s ahead");
}

TEST_P(VehicleInView, InEveryCameraView) {
    open();
    goForward(1.0f);
    for (int view = 1; view <= 5; ++view) {
        logic->cameraChange();
        goForward(1.5f);
        expectInView("camera view " + std::to_string(view));
    }
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const char* scene : {"1", "2", "3", "4", "7", "8", "9", "10", "11", "12", "13", "15"}) {
        cases.push_back({scene, StoreProfile::Fresh});
        cases.push_back({scene, StoreProfile::Seasoned});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LevelScenes, VehicleInView, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Scene" + info.param.scene +
                                    (info.param.profile == StoreProfile::Fresh ? "First" : "Later");
                         });

}  // namespace
}  // namespace lv::test
