#pragma once

#include "engine/core/ObjectHandle.h"
#include "platform/vehicle/ControlMode.h"

namespace lv {

class Engine;
class VehicleCamera;
class VehicleController;

// What the game asks of its driving package: the player's vehicle in the open scene, its engine,
// its inputs, its camera, and the phone control mode. The app registers one in the engine's
// services (engine.services().provide(&service)); it lives for the whole run, so the control
// mode is kept across scenes. Storing the mode between runs is the settings' business.
class VehicleService {
public:
    explicit VehicleService(Engine& engine);

    static VehicleService* of(Engine& engine);

    ControlMode controlMode() const { return mode_; }
    void setControlMode(ControlMode mode) { mode_ = mode; }

    // The vehicle last activated, while it is still a player vehicle and active; otherwise the
    // first active vehicle marked as the player's in the open scene (then the kept objects).
    VehicleController* activePlayerVehicle() const;
    // Makes it the player's vehicle: marked, controllable, its object switched on. The one that
    // was the player's before loses control and its inputs.
    void activate(VehicleController& vehicle);
    // False when there is no player vehicle.
    bool setEngineOn(bool on);

    // -1..1; reaches the player's vehicle only, and stays there until the next call.
    void setInputs(float throttle, float steer);
    float throttle() const { return throttle_; }
    float steer() const { return steer_; }

    // The driving camera of the open scene, if it has an active one.
    VehicleCamera* findCamera() const;

private:
    Engine& engine_;
    ControlMode mode_ = ControlMode::Buttons;
    ObjectHandle active_;
    ObjectHandle inputTarget_;
    float throttle_ = 0.0f;
    float steer_ = 0.0f;
};

}  // namespace lv
