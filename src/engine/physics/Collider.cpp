/*
 * Fills in what all collider kinds share in a shape description, finds the body a collider belongs
 * to, and reports to the engine's physics when a collider is enabled, disabled or destroyed.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

LV_REFLECT_AS(Collider, "Collider", nullptr)
void Collider::reflect(TypeBuilder<Collider>& t) {
    t.field(LV_MEMBER(Collider, isTrigger))
        .field(LV_MEMBER(Collider, center))
        .field(LV_MEMBER(Collider, friction))
        .field(LV_MEMBER(Collider, bounciness));
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts on the collider's own object; a disabled Rigidbody is passed over, so an
    // enabled one higher up can still take the collider.
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->enabled()) return rb;
    }
    return nullptr;
}

ShapeDesc Collider::baseShape(ShapeKind kind) const {
    ShapeDesc d;
    d.kind = kind;
    d.trigger = isTrigger;
    d.center = center;
    d.friction = friction;
    d.bounciness = bounciness;
    return d;
}

void Collider::notifyWorld() {
    // An engine without physics is allowed; there is then nothing to tell.
    if (PhysicsWorld* world = engine().physics()) world->componentChanged(gameObject());
}

void Collider::onEnable() {
    notifyWorld();
}
void Collider::onDisable() {
    notifyWorld();
}
void Collider::onDestroy() {
    notifyWorld();
}

}  // namespace lv
