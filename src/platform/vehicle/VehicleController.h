#pragma once

#include "engine/core/Component.h"
#include "platform/vehicle/VehiclePreset.h"

namespace lv {

class Rigidbody;

// Drives a machine on its Rigidbody with forces, once per physics step: throttle and brake
// along its heading, tyre grip across it, and a turn rate from the steering, which gives less
// lock the faster it goes. A negative throttle brakes first and reverses once nearly stopped.
// With the engine off there is no drive and the machine rolls to a gentle stop; a machine that
// may not be controlled (or whose engine is off) ignores its inputs.
//
// The body's hull slides on the ground without friction: the grip here stands for the tyres.
class VehicleController : public Component {
    LV_COMPONENT(VehicleController)
public:
    float maxSpeedKmh = 40.0f;
    float reverseSpeedKmh = 12.0f;
    float acceleration = 2.6f;
    float brakeDeceleration = 6.0f;
    float rollingDeceleration = 0.8f;    // engine on, no throttle
    float engineOffDeceleration = 2.0f;  // engine off: it rolls out
    float turnRadius = 5.5f;
    float highSpeedTurnFactor = 1.5f;  // the radius grows by this share of itself at top speed
    float lateralGrip = 12.0f;         // sideways speed the tyres can take out per second
    float groundCheckDistance = 3.0f;  // from the centre of mass down

    bool engineRunning = true;
    bool canControl = true;
    bool isPlayerVehicle = false;

    // -1..1, held until set again: throttle forward (negative brakes, then reverses) and steer
    // right (negative left).
    float inputThrottle = 0.0f;
    float inputSteer = 0.0f;

    // Ground speed in km/h, whichever way it goes.
    float speed() const;
    // Forward speed in km/h, negative when reversing.
    float forwardSpeedKmh() const;
    // Sets the speed along the heading (negative: backwards); sideways motion stops.
    void setSpeed(float kmh);
    bool grounded() const { return grounded_; }

    void applyPreset(VehicleKind kind);

    void awake() override;
    void fixedUpdate() override;

private:
    Rigidbody* body() const;
    bool checkGround(const Rigidbody& rb) const;
    float longitudinalAcceleration(float forwardSpeed, float throttle) const;

    bool grounded_ = true;
};

}  // namespace lv
