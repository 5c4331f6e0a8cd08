#pragma once

namespace lv {

class Engine;

// The voice of the machine the player drives, made as it plays: a tractor's or truck's engine
// note that rises with the throttle and the speed, or a drone's rotor hum that rises with its
// throttle. Silent without a machine, while the audio is paused, and with the sound switched off.
class MachineSound {
public:
    static constexpr float idleHz = 42.0f;  // an engine ticking over
    static constexpr float rotorIdleHz = 150.0f;

    // Once a frame: what the machine does now.
    void update(Engine& engine);
    // Adds `frames` stereo frames of its sound into `out`.
    void mix(float* out, int frames);

    // The note it is heading for (hertz) and how loud; 0 when silent.
    float targetHz() const { return targetHz_; }
    float targetGain() const { return targetGain_; }

private:
    float targetHz_ = 0.0f;
    float targetGain_ = 0.0f;
    bool rotor_ = false;
    // The sound's own state, moved by the mixer only.
    float hz_ = idleHz;
    float gain_ = 0.0f;
    double phase_ = 0.0;
    double wobble_ = 0.0;
    unsigned noise_ = 22222u;
};

}  // namespace lv
