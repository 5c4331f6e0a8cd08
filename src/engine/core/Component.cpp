/*
 * Gives a component its link to the rest of the engine. Most calls pass through the owning object
 * to its scene, transform or the engine's scheduler, so they need gameObject_ to be set.
 * Operations are looked up by name in the component's type, either to run at once or to be
 * scheduled.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lv {

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without a loaded scene and an active object only the flag changes, and no callback is made
    // from here.
    if (!gameObject_ || !gameObject_->scene().isLoaded() || !gameObject_->activeInHierarchy())
        return;
    if (enabled) {
        gameObject_->activateComponent(*this);
    } else if (enableCalled_) {
        // onDisable() goes only to a component whose enableCalled_ was set, and the flag is
        // already false when it runs.
        enableCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::invoke(std::string_view op, float delay) {
    const OpInfo* info = type().findOp(op);
    if (!info) {
        Log::warn(type().name + " has no operation " + std::string(op) + " to invoke");
        return;
    }
    Engine& e = engine();
    // The scheduler gets an absolute time: at time 10 a delay of 2 is due at 12, and a negative
    // delay at 10.
    e.scheduler().invoke(*this, *info, e.time().time + std::max(0.0f, delay));
}

void Component::cancelInvoke() {
    engine().scheduler().cancel(*this);
}
void Component::cancelInvoke(std::string_view op) {
    engine().scheduler().cancel(*this, op);
}
bool Component::isInvoking(std::string_view op) const {
    return gameObject_->engine().scheduler().isInvoking(*this, op);
}

SequenceId Component::startSequence(Sequence sequence) {
    // Sequences only run on active objects, as they stop when the object is switched off.
    if (!gameObject_->activeInHierarchy()) {
        Log::warn(type().name + " cannot start a sequence on the inactive object " +
                  gameObject_->name());
        return 0;
    }
    return engine().scheduler().start(*this, std::move(sequence), engine().time());
}

void Component::stopSequence(SequenceId id) {
    engine().scheduler().stop(id);
}
void Component::stopAllSequences() {
    engine().scheduler().stopAll(*this);
}

bool Component::call(std::string_view op, const Value& arg) {
    const OpInfo* info = type().findOp(op);
    // Returns false without a log line, leaving the caller to decide whether a missing operation
    // matters.
    if (!info) return false;
    info->call(*this, arg);
    return true;
}

}  // namespace lv
