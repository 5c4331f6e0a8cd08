#pragma once

namespace lv {

// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // newtons (newton metres), over the step, mass matters
    Impulse,         // newton seconds, at once, mass matters
    VelocityChange,  // metres per second (radians per second), at once, mass ignored
    Acceleration,    // metres per second squared (radians), over the step, mass ignored
};

}  // namespace lv
