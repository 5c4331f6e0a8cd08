#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ShapeDesc.h"

namespace lv {

class Rigidbody;

// A solid shape or a trigger volume on an object. Without a Rigidbody on the object or above it,
// the collider is static; with one, it is part of that body's shape. Fields may be changed at any
// time: the world compares them before each step. Disabling the component takes the shape out.
class Collider : public Component {
public:
    static const TypeInfo& staticType();
    static void reflect(TypeBuilder<Collider>& t);

    bool isTrigger = false;
    Vec3 center{};  // in the object's own space
    // The body's one surface takes the lowest friction of its solid colliders; pairs multiply.
    float friction = 0.6f;
    float bounciness = 0.0f;

    virtual ShapeDesc shape() const = 0;
    // Whether shape() would give `d` now, without making a description: the world asks this of
    // every collider at every step.
    bool shapeIs(const ShapeDesc& d) const {
        return d.trigger == isTrigger && d.center == center && d.friction == friction &&
               d.bounciness == bounciness && ownShapeIs(d);
    }
    // The body this collider belongs to: on its object or the nearest one above it.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    ShapeDesc baseShape(ShapeKind kind) const;
    // The kind's own part of shapeIs; by default through shape().
    virtual bool ownShapeIs(const ShapeDesc& d) const { return shape() == d; }

private:
    void notifyWorld();
};

}  // namespace lv
