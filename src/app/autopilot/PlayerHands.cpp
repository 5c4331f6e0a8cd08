/*
 * Steps the game at a fixed frame length and works its controls by name. Driving inputs are stored
 * and sent again before each frame, while buttons, sliders and keys act at once. The simulated
 * clock moves only in frame(), so a loop that waits on it has to keep running frames. With the
 * hands off, lookups find nothing and each frame call jumps the clock ahead, which makes waiting
 * plans run out.
 */
#include "app/autopilot/PlayerHands.h"

#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace lv {

namespace {

bool under(const GameObject& o, const GameObject* parent) {
    if (!parent) return true;
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p == parent) return true;
    }
    return false;
}

}  // namespace

Engine& PlayerHands::engine() const {
    return host_->engine();
}

void PlayerHands::frame() {
    if (off_) {
        // Past any limit a plan waits for, so it gives up at once; not counted as played.
        constexpr double beyondAnyWait = 3600.0;
        simulated_ += beyondAnyWait;
        skipped_ += beyondAnyWait;
        return;
    }
    // Sent before the host's frame, so that frame already runs with the held inputs.
    if (driving_ && host_->driveVehicle) host_->driveVehicle(throttle_, steer_);
    host_->frame(frameSeconds);
    simulated_ += frameSeconds;
    // A watcher that itself waits must not start the watcher again.
    if (watcher_ && !watching_) {
        watching_ = true;
        watcher_();
        watching_ = false;
    }
}

void PlayerHands::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void PlayerHands::seconds(float s) {
    // The half rounds to the nearest frame, as the cast alone would cut down: 0.4 s gives 24
    // frames.
    const int count = static_cast<int>(s / frameSeconds + 0.5f);
    frames(count);
}

bool PlayerHands::waitUntil(const std::function<bool()>& done, float limit) {
    const double end = simulated_ + limit;
    while (!done()) {
        // Checked after the condition, so one that comes true on the very last frame still counts,
        // and one that already holds runs no frame.
        if (simulated_ >= end || off_) return false;
        frame();
    }
    return true;
}

GameObject* PlayerHands::findControl(std::string_view name, GameObject* parent) const {
    if (off_) return nullptr;
    Engine& e = host_->engine();
    for (Scene* scene : {e.activeScene(), &e.keptScene()}) {
        if (!scene) continue;
        for (const auto& object : scene->objects()) {
            GameObject& o = *object;
            // Names need not be unique: a hidden or disabled match is passed over and the search
            // goes on, with the active scene before the kept one.
            if (o.name() != name || !o.activeInHierarchy() || !under(o, parent)) continue;
            const Button* b = o.getComponent<Button>();
            const Slider* s = o.getComponent<Slider>();
            if ((b && b->canInteract()) || (s && s->canInteract())) return &o;
        }
    }
    return nullptr;
}

bool PlayerHands::canPress(std::string_view name, GameObject* parent) const {
    return findControl(name, parent) != nullptr;
}

bool PlayerHands::press(std::string_view name, GameObject* parent) {
    GameObject* o = findControl(name, parent);
    // The control found may be a slider without a button, and then the press reports false.
    Button* b = o ? o->getComponent<Button>() : nullptr;
    return b && b->click();
}

bool PlayerHands::slide(std::string_view name, float value) {
    GameObject* o = findControl(name, nullptr);
    Slider* s = o ? o->getComponent<Slider>() : nullptr;
    return s && s->slideTo(value);
}

bool PlayerHands::hold(std::string_view name, bool down) {
    GameObject* o = findControl(name, nullptr);
    if (!o) return false;
    const char* op = down ? "PointerDown" : "PointerUp";
    bool told = false;
    for (const auto& c : o->components()) {
        // The call stands before the "or" so that every component with the operation gets it; the
        // other way round, the first success would skip the rest.
        if (c->type().findOp(op)) told = c->call(op) || told;
    }
    return told;
}

void PlayerHands::drive(float throttle, float steer) {
    throttle_ = throttle < -1.0f ? -1.0f : throttle > 1.0f ? 1.0f : throttle;
    steer_ = steer < -1.0f ? -1.0f : steer > 1.0f ? 1.0f : steer;
    driving_ = true;
}

void PlayerHands::release() {
    throttle_ = 0.0f;
    steer_ = 0.0f;
    // Once driving_ is false, frame() sends no more inputs, so the zeros have to go out now.
    if (driving_ && host_->driveVehicle) host_->driveVehicle(0.0f, 0.0f);
    driving_ = false;
}

void PlayerHands::key(KeyCode key, bool down) {
    keys_[static_cast<std::size_t>(key)] = down;
    host_->engine().input().setKey(key, down);
}

void PlayerHands::releaseKeys() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(KeyCode::Count); ++i) {
        // Goes through key() so that the game's input and the record here are cleared together;
        // keys not pressed through these hands are left alone.
        if (keys_[i]) key(static_cast<KeyCode>(i), false);
    }
}

}  // namespace lv
