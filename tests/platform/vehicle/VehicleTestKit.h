#pragma once

#include <string>

#include "engine/physics/PhysicsTestKit.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv::test {

// A machine on flat farmland: a 2.5 x 2 x 5 m hull on the ground, facing +z.
inline VehicleController& makeVehicle(Scene& s, const std::string& name, VehicleKind kind,
                                      const Vec3& at = {}) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& hull = o.addComponent<BoxCollider>();
    hull.size = {2.5f, 2.0f, 5.0f};
    hull.center = {0, 1, 0};
    o.addComponent<Rigidbody>();
    auto& v = o.addComponent<VehicleController>();
    v.applyPreset(kind);
    return v;
}

// The physics fixture with the vehicle service registered.
struct DrivingFixture : PhysicsFixture {
    VehicleService service{engine};
    DrivingFixture() { engine.services().provide(&service); }

    // Runs 60-per-second frames for that many seconds.
    void drive(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace lv::test
