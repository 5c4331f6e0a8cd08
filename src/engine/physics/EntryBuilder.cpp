/*
 * Turns the colliders of an entry into Bullet shapes and objects, puts them in the world, and
 * later moves, retunes or removes them. A build collects the solid and trigger shapes in the
 * owner's axes, joins each kind under one record of the table, and hangs that record on a Bullet
 * object. The object carries the record's index and the entry's index, by which contacts are
 * traced back to game objects and pairs inside one entry are filtered out. Shapes and objects are
 * raw pointers that live until releaseRecord or destroy deletes them. The two part lists are
 * scratch space shared by the builds, so each build clears them first.
 */
#include "engine/physics/EntryBuilder.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/EntryTable.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

namespace {

using Part = EntryBuilder::Part;

// The floor for half extents and radii: a box with a side of 0 still becomes 0.001 thick instead
// of degenerate.
constexpr float kMinExtent = 0.0005f;
// Bullet takes a mass of 0 to mean immovable, so a body that is not kinematic has to stay above
// it.
constexpr float kMinMass = 1e-4f;
constexpr float kPi = 3.14159265358979f;

// A mirrored object has a negative scale, but its extents are the same.
Vec3 absScale(const Vec3& s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// The caller owns the returned shape. The scale is baked into it, so a change of scale needs a new
// shape. The volume serves as the weight when buildBody works out the centre of mass.
btCollisionShape* makeShape(const ShapeDesc& d, const Vec3& objectScale, float& volume) {
    const Vec3 s = absScale(objectScale);
    switch (d.kind) {
        case ShapeKind::Box: {
            // Bullet wants half extents: a side of 2 on an object scaled by 3 gives 2 * 3 * 0.5 =
            // 3.
            const Vec3 half{std::max(kMinExtent, std::fabs(d.size.x) * s.x * 0.5f),
                            std::max(kMinExtent, std::fabs(d.size.y) * s.y * 0.5f),
                            std::max(kMinExtent, std::fabs(d.size.z) * s.z * 0.5f)};
            auto* box = new btBoxShape(toBt(half));
            // Bullet's default margin would round off the corners of small boxes.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            volume = 8.0f * half.x * half.y * half.z;
            return box;
        }
        case ShapeKind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under a scale
            // of (1, 2, 1) becomes 1.
            const float r = std::max(kMinExtent, std::fabs(d.radius) * std::max({s.x, s.y, s.z}));
            volume = 4.0f / 3.0f * kPi * r * r * r;
            return new btSphereShape(r);
        }
        case ShapeKind::Capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            const float along = axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
            const float across = axis == 0 ? std::max(s.y, s.z)
                                           : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
            const float r = std::max(kMinExtent, std::fabs(d.radius) * across);
            // The height runs from end to end, while Bullet takes only the straight part between
            // the caps. Unscaled, height 2 and radius 0.5 leave 2 - 1 = 1. A height below the
            // diameter leaves 0, which is a plain sphere.
            const float cylinder = std::max(0.0f, std::fabs(d.height) * along - 2.0f * r);
            volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
            if (axis == 0) return new btCapsuleShapeX(r, cylinder);
            if (axis == 2) return new btCapsuleShapeZ(r, cylinder);
            return new btCapsuleShape(r, cylinder);
        }
        case ShapeKind::Ground:
            volume = 0.0f;
            // The plane passes through its object's origin facing up y; where it lies and how it
            // tilts comes from the object's transform. It has no end, so it reports no volume.
            return new btStaticPlaneShape(btVector3(0, 1, 0), 0);
    }
    volume = 0.0f;
    return nullptr;
}

// A typical engine's drag takes drag * dt of the speed each step; Bullet's damping keeps
// (1 - d)^dt of it. Matched at the fixed step.
float dampingFor(float drag) {
    // For example, with a dt of 0.02 and a drag of 1, keep is 0.98 and the damping 1 - 0.98^50,
    // about 0.636; Bullet then keeps 0.364^0.02 = 0.98 of the speed in a step. A drag of 1 / dt or
    // more gives a damping of 1, which stops the body at once.
    const float dt = Time::fixedDeltaTime;
    const float keep = std::max(0.0f, 1.0f - std::max(0.0f, drag) * dt);
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Bullet multiplies the changes it makes to a velocity by these factors, so 0 freezes an axis and
// 1 leaves it free.
btVector3 linearFactor(int c) {
    return btVector3((c & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                     (c & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                     (c & RigidbodyConstraints::FreezePositionZ) ? 0 : 1);
}

btVector3 angularFactor(int c) {
    return btVector3((c & RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                     (c & RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                     (c & RigidbodyConstraints::FreezeRotationZ) ? 0 : 1);
}

}  // namespace

// An automatic centre of mass is noted as zero, so that the copy does not vary with the value
// computed from the shapes.
BodySettings EntryBuilder::settingsOf(const Rigidbody& rb) {
    BodySettings s;
    s.mass = rb.mass;
    s.drag = rb.drag;
    s.angularDrag = rb.angularDrag;
    s.useGravity = rb.useGravity;
    s.isKinematic = rb.isKinematic;
    s.constraints = rb.constraints;
    s.automaticCenterOfMass = rb.automaticCenterOfMass();
    s.centerOfMass = rb.automaticCenterOfMass() ? Vec3{} : rb.centerOfMass();
    return s;
}

namespace {

// One Bullet object has one surface, so the lowest friction and the highest bounciness win:
// frictions 0.6 and 0.2 give 0.2. The first collider replaces the defaults instead of being
// compared with them, so a lone 0.9 stays 0.9. Ground is left out because addGround gives it an
// object and a surface of its own.
void surfaceOf(const Entry& e, bool trigger, float& friction, float& bounciness) {
    bool any = false;
    friction = 0.6f;
    bounciness = 0.0f;
    for (const ColliderSlot& c : e.colliders) {
        if (c.desc.trigger != trigger || c.desc.kind == ShapeKind::Ground) continue;
        friction = any ? std::min(friction, c.desc.friction) : c.desc.friction;
        bounciness = any ? std::max(bounciness, c.desc.bounciness) : c.desc.bounciness;
        any = true;
    }
}

}  // namespace

EntryBuilder::EntryBuilder(Engine& engine, BulletWorld& bullet, EntryTable& table)
    : engine_(engine), bullet_(bullet), table_(table) {
    solid_.reserve(32);
    triggers_.reserve(32);
}

// The entry must not hold Bullet objects from an earlier build: the body pointer is overwritten
// and new records are added to the list. An entry whose owner is gone is left as it is.
void EntryBuilder::build(int entryIndex) {
    Entry& e = table_.entry(entryIndex);
    GameObject* owner = engine_.resolve(e.owner);
    if (!owner) return;
    // Notes the parent, stamp and scale that the shapes below are made from. A member that no
    // longer resolves keeps its old values, and collectParts gives it no shape.
    for (Member& m : e.members) {
        if (GameObject* o = engine_.resolve(m.object)) {
            m.parent = o->parent();
            m.localStamp = transformStamp(*o, owner);
            m.scale = o->transform().lossyScale();
        }
    }
    if (e.isBody) {
        buildBody(entryIndex, *owner);
    } else {
        buildStatic(entryIndex, *owner);
    }
    e.stamp = transformStamp(*owner);
}

namespace {

// Collects the shapes of one kind (solid or trigger) with their placement in the owner's axes.
void collectParts(Engine& engine, Entry& e, GameObject& owner, bool trigger,
                  std::vector<Part>& out) {
    // Skipped colliders make the places in the output differ from the slot numbers, so each part
    // carries its slot's index. The new shapes belong to no record until makeCompound takes them
    // over.
    for (std::size_t i = 0; i < e.colliders.size(); ++i) {
        ColliderSlot& c = e.colliders[i];
        if (c.desc.trigger != trigger || c.desc.kind == ShapeKind::Ground) continue;
        GameObject* member = engine.resolve(e.members[static_cast<std::size_t>(c.member)].object);
        if (!member) continue;
        float volume = 0.0f;
        btCollisionShape* shape = makeShape(c.desc, member->transform().lossyScale(), volume);
        out.push_back(
            Part{static_cast<int>(i), shape, colliderInOwner(owner, *member, c.desc), volume});
    }
}

// A rotation whose x, y and z are all near 0 is the identity, whether w is 1 or -1, so w need not
// be looked at.
bool sitsAtOrigin(const Part& p, const Vec3& com) {
    const Vec3 d = p.pose.position - com;
    const Quat& q = p.pose.rotation;
    const float eps = 1e-6f;
    return std::fabs(d.x) < eps && std::fabs(d.y) < eps && std::fabs(d.z) < eps &&
           std::fabs(q.x) < eps && std::fabs(q.y) < eps && std::fabs(q.z) < eps;
}

// The shapes of one kind in one Bullet shape. A body's single shape centred on its centre of
// mass is used as it is: Bullet only sweeps convex shapes for continuous collision, so a crate
// keeps it that way.
int makeCompound(EntryTable& table, int entryIndex, std::vector<Part>& parts, const Vec3& com,
                 bool trigger, bool allowPlain = false) {
    // Without parts no record is made, and callers take -1 as "nothing of this kind".
    if (parts.empty()) return -1;
    const int ri = table.addRecord();
    CollisionRecord& r = table.record(ri);
    Entry& e = table.entry(entryIndex);
    // Only the solid shapes of a body ask for this. The shape must sit exactly on the centre of
    // mass, since a plain shape has no child placement to hold an offset.
    if (allowPlain && parts.size() == 1 && sitsAtOrigin(parts[0], com)) {
        ColliderSlot& slot = e.colliders[static_cast<std::size_t>(parts[0].slot)];
        slot.record = ri;
        slot.child = 0;
        r.shape = parts[0].shape;
        // The single shape is the record's main shape and is not listed in childShapes, so that
        // releaseRecord deletes it once. The flag also tells updateMemberPlacement that there is
        // no child to move.
        r.compound = false;
        r.childObjects.push_back(e.members[static_cast<std::size_t>(slot.member)].object);
        r.entry = entryIndex;
        r.trigger = trigger;
        e.records.push_back(ri);
        return ri;
    }
    auto* compound = new btCompoundShape(true, static_cast<int>(parts.size()));
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Part& p = parts[k];
        // Bullet puts a body's origin at its centre of mass, so children are placed relative to
        // that: a part at y 1 with the centre at y 0.25 goes to y 0.75. Static entries pass zero
        // and keep the owner's origin.
        compound->addChildShape(toBt(p.pose.position - com, p.pose.rotation), p.shape);
        ColliderSlot& slot = e.colliders[static_cast<std::size_t>(p.slot)];
        slot.record = ri;
        // The compound's child number is also the place in childObjects, which is how
        // ContactTracker gets from a contact point to the collider's object.
        slot.child = static_cast<int>(k);
        // A Bullet compound does not own its children; the record keeps them so that they can be
        // deleted with it.
        r.childShapes.push_back(p.shape);
        r.childObjects.push_back(e.members[static_cast<std::size_t>(slot.member)].object);
    }
    r.shape = compound;
    r.compound = true;
    r.entry = entryIndex;
    r.trigger = trigger;
    e.records.push_back(ri);
    return ri;
}

}  // namespace

void EntryBuilder::buildBody(int entryIndex, GameObject& owner) {
    Entry& e = table_.entry(entryIndex);
    Rigidbody& rb = *e.rigidbody;
    for (const ColliderSlot& c : e.colliders) {
        if (c.desc.kind == ShapeKind::Ground) {
            Log::warn("ground collider on " + owner.name() + " is under a Rigidbody; ignored");
        }
    }
    std::vector<Part>& solid = solid_;
    std::vector<Part>& triggers = triggers_;
    solid.clear();
    triggers.clear();
    collectParts(engine_, e, owner, false, solid);
    collectParts(engine_, e, owner, true, triggers);

    // The mean of the solid parts' positions weighted by volume, as if all had one density: volume
    // 1 at y 0 and volume 3 at y 1 give y 0.75. Triggers have no weight, and a body without solid
    // parts gets the owner's origin.
    Vec3 computed{};
    float total = 0.0f;
    for (const Part& p : solid) {
        computed += p.pose.position * p.volume;
        total += p.volume;
    }
    computed = total > 0.0f ? computed / total : Vec3{};
    // Stored before centerOfMass() is asked, so that the answer can draw on the new value. Every
    // placement below depends on that answer.
    rb.state_.computedCenterOfMass = computed;
    const Vec3 com = rb.centerOfMass();
    e.centerOfMass = com;
    const btTransform frame = toBt(entryFrame(owner, com).position, owner.transform().rotation());

    const int solidRecord = makeCompound(table_, entryIndex, solid, com, false, true);
    const int triggerRecord = makeCompound(table_, entryIndex, triggers, com, true);
    // The empty shape is shared and belongs to BulletWorld. It goes into no record, so
    // releaseRecord does not delete it.
    btCollisionShape* shape =
        solidRecord >= 0 ? table_.record(solidRecord).shape : &bullet_.emptyShape();

    const bool kinematic = rb.isKinematic;
    const float mass = kinematic ? 0.0f : std::max(kMinMass, rb.mass);
    // The inertia is left at zero here; applySettings sets it once the shapes and the trigger
    // record are known.
    auto* body = new btRigidBody(mass, nullptr, shape, btVector3(0, 0, 0));
    body->setWorldTransform(frame);
    // Bullet derives a kinematic body's velocity from the difference between these two transforms.
    // Starting them equal keeps the first step from seeing a jump from the origin.
    body->setInterpolationWorldTransform(frame);
    // This is -1 for a body without solid shapes, which stands for no record. The second index
    // lets EntryFilter keep the body apart from its own trigger object.
    body->setUserIndex(solidRecord);
    body->setUserIndex2(entryIndex);
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    // Bullet's default sleep speeds (0.8 m/s, 1 rad/s) would stop a slowly drifting body after
    // two seconds; game engines let bodies sleep only when nearly still.
    body->setSleepingThresholds(0.1f, 0.1f);
    // Gravity is given per body, so that sleeping bodies and switched-off gravity stay right.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    float friction = 0.6f;
    float bounciness = 0.0f;
    surfaceOf(e, false, friction, bounciness);
    body->setFriction(friction);
    body->setRestitution(bounciness);
    e.body = body;
    // The record and the entry now point at the same body. releaseRecord compares the two and
    // leaves the body itself to destroy.
    if (solidRecord >= 0) table_.record(solidRecord).object = body;
    e.triggerRecord = triggerRecord;

    // Group 0 gets mask 0, so a body without solid shapes still moves but meets nothing.
    const int group =
        solidRecord < 0 ? 0 : (kinematic ? CollisionGroups::Kinematic : CollisionGroups::Dynamic);
    bullet_.world().addRigidBody(body, group, CollisionGroups::maskFor(group));

    if (triggerRecord >= 0) addBodyTrigger(entryIndex, triggerRecord, frame);

    // Comes after triggerRecord is set, because a body with only triggers takes its inertia from
    // there, and before the velocities, because they are multiplied by the factors set in it.
    applySettings(entryIndex);
    if (!kinematic) {
        body->setLinearVelocity(toBt(rb.state_.velocity) * body->getLinearFactor());
        body->setAngularVelocity(toBt(rb.state_.angularVelocity) * body->getAngularFactor());
        // Continuous collision for bodies small enough to cross a thin collider in one step; the
        // swept sphere has to sit inside the body's solid shape.
        if (solidRecord >= 0) {
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            // The shortest way from the centre of mass to a side of the bounds. A unit crate gives
            // 0.5, so it is swept only when it moves more than 0.5 in a step. If the centre lies
            // outside the bounds, one term is negative and the sweep stays off.
            const float inside = std::min({-lo.x(), -lo.y(), -lo.z(), hi.x(), hi.y(), hi.z()});
            if (inside > 0.01f) {
                body->setCcdMotionThreshold(inside);
                body->setCcdSweptSphereRadius(inside);
            }
        }
    }
}

// Bullet does not tie this object to the body: it starts at the body's frame and has to be moved
// along with it. It reports contacts but pushes nothing.
void EntryBuilder::addBodyTrigger(int entryIndex, int recordIndex, const btTransform& frame) {
    CollisionRecord& r = table_.record(recordIndex);
    auto* object = new btCollisionObject();
    object->setCollisionShape(r.shape);
    object->setWorldTransform(frame);
    object->setInterpolationWorldTransform(frame);
    object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The world refreshes bounds only for objects that are awake, so a sleeping trigger would be
    // left behind by its body.
    object->setActivationState(DISABLE_DEACTIVATION);
    object->setUserIndex(recordIndex);
    object->setUserIndex2(entryIndex);
    r.object = object;
    bullet_.world().addCollisionObject(object, CollisionGroups::BodyTrigger,
                                       CollisionGroups::maskFor(CollisionGroups::BodyTrigger));
}

// Replaces only the trigger object, so the body keeps its velocity and its solid contacts. The
// centre of mass from the last build still holds, as triggers do not count towards it. A static
// entry has no body and is left alone.
void EntryBuilder::rebuildTriggers(int entryIndex) {
    Entry& e = table_.entry(entryIndex);
    GameObject* owner = engine_.resolve(e.owner);
    if (!owner || !e.body) return;
    if (const int old = e.triggerRecord; old >= 0) {
        releaseRecord(e, old, false);
        // releaseRecord does not touch the entry's list; a leftover index would be released a
        // second time by destroy.
        std::erase(e.records, old);
        e.triggerRecord = -1;
    }
    triggers_.clear();
    collectParts(engine_, e, *owner, true, triggers_);
    const int ri = makeCompound(table_, entryIndex, triggers_, e.centerOfMass, true);
    if (ri >= 0) addBodyTrigger(entryIndex, ri, e.body->getWorldTransform());
    e.triggerRecord = ri;
}

void EntryBuilder::buildStatic(int entryIndex, GameObject& owner) {
    Entry& e = table_.entry(entryIndex);
    std::vector<Part>& solid = solid_;
    std::vector<Part>& triggers = triggers_;
    solid.clear();
    triggers.clear();
    collectParts(engine_, e, owner, false, solid);
    collectParts(engine_, e, owner, true, triggers);
    const btTransform frame = toBt(owner.transform().position(), owner.transform().rotation());
    // Solid and trigger shapes need separate objects, because the flag that turns off the contact
    // response counts for a whole object.
    for (bool trigger : {false, true}) {
        const int ri =
            makeCompound(table_, entryIndex, trigger ? triggers : solid, Vec3{}, trigger);
        if (ri < 0) continue;
        CollisionRecord& r = table_.record(ri);
        auto* object = new btCollisionObject();
        object->setCollisionShape(r.shape);
        object->setWorldTransform(frame);
        object->setInterpolationWorldTransform(frame);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        float friction = 0.6f;
        float bounciness = 0.0f;
        surfaceOf(e, trigger, friction, bounciness);
        object->setFriction(friction);
        object->setRestitution(bounciness);
        // Asleep from the start: Bullet then skips its bounds every step.
        object->setActivationState(ISLAND_SLEEPING);
        object->setUserIndex(ri);
        object->setUserIndex2(entryIndex);
        r.object = object;
        const int group = trigger ? CollisionGroups::StaticTrigger : CollisionGroups::Static;
        bullet_.world().addCollisionObject(object, group, CollisionGroups::maskFor(group));
    }
    // Each ground gets its own object: its placement comes from groundPose, not from the owner's
    // frame.
    for (std::size_t i = 0; i < e.colliders.size(); ++i) {
        if (e.colliders[i].desc.kind != ShapeKind::Ground) continue;
        GameObject* member =
            engine_.resolve(e.members[static_cast<std::size_t>(e.colliders[i].member)].object);
        if (member) addGround(entryIndex, *member, static_cast<int>(i));
    }
}

void EntryBuilder::addGround(int entryIndex, GameObject& member, int slotIndex) {
    const int ri = table_.addRecord();
    CollisionRecord& r = table_.record(ri);
    Entry& e = table_.entry(entryIndex);
    ColliderSlot& slot = e.colliders[static_cast<std::size_t>(slotIndex)];
    float volume = 0.0f;
    r.shape = makeShape(slot.desc, Vec3::one(), volume);
    r.childObjects.push_back(member.handle());
    r.entry = entryIndex;
    r.trigger = slot.desc.trigger;
    slot.record = ri;
    // No child but a valid record marks a ground slot: updateMemberPlacement passes over it and
    // placeStatic looks for it.
    slot.child = -1;
    e.records.push_back(ri);

    const Pose pose = groundPose(member, slot.desc);
    auto* object = new btCollisionObject();
    object->setCollisionShape(r.shape);
    object->setWorldTransform(toBt(pose.position, pose.rotation));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (slot.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(slot.desc.friction);
    object->setRestitution(slot.desc.bounciness);
    object->setActivationState(ISLAND_SLEEPING);
    object->setUserIndex(ri);
    object->setUserIndex2(entryIndex);
    r.object = object;
    const int group = slot.desc.trigger ? CollisionGroups::StaticTrigger : CollisionGroups::Static;
    bullet_.world().addCollisionObject(object, group, CollisionGroups::maskFor(group));
}

// Bullet keeps a manifold for pairs that are near each other, so this may also wake a body that is
// close but not touching. A plain activate() does nothing to static and kinematic objects. Call it
// before the object leaves the world, since its manifolds go with it.
void EntryBuilder::wakeTouching(const btCollisionObject& object) {
    btCollisionDispatcher& dispatcher = bullet_.dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() == &object) const_cast<btCollisionObject*>(m->getBody1())->activate();
        if (m->getBody1() == &object) const_cast<btCollisionObject*>(m->getBody0())->activate();
    }
}

void EntryBuilder::releaseRecord(Entry& e, int recordIndex, bool wakeOthers) {
    CollisionRecord& r = table_.record(recordIndex);
    // Bodies asleep on something that goes would otherwise hang in the air.
    if (r.object && wakeOthers) wakeTouching(*r.object);
    // The object goes before the shapes it uses. The entry's own body is skipped, because destroy
    // has to remove it as a rigid body.
    if (r.object && r.object != e.body) {
        bullet_.world().removeCollisionObject(r.object);
        delete r.object;
    }
    delete r.shape;
    for (btCollisionShape* s : r.childShapes) delete s;
    table_.removeRecord(recordIndex);
}

// The entry and its collider slots stay in the table, so build can be run on it again.
void EntryBuilder::destroy(int entryIndex, bool wakeOthers) {
    Entry& e = table_.entry(entryIndex);
    for (int ri : e.records) releaseRecord(e, ri, wakeOthers);
    e.records.clear();
    if (e.body) {
        bullet_.world().removeRigidBody(e.body);
        delete e.body;
        e.body = nullptr;
    }
    e.triggerRecord = -1;
}

// Moves a member's shapes without a rebuild. False means that this could not be done: an object is
// gone, or the shape is a plain one without child placements. Only position and rotation are
// renewed; the scale and the centre of mass stay as they were built.
bool EntryBuilder::updateMemberPlacement(int entryIndex, int member) {
    Entry& e = table_.entry(entryIndex);
    GameObject* owner = engine_.resolve(e.owner);
    GameObject* object = engine_.resolve(e.members[static_cast<std::size_t>(member)].object);
    if (!owner || !object) return false;
    for (const ColliderSlot& c : e.colliders) {
        if (c.member != member || c.child < 0 || c.record < 0) continue;
        CollisionRecord& r = table_.record(c.record);
        if (!r.compound) return false;
        const Pose p = colliderInOwner(*owner, *object, c.desc);
        static_cast<btCompoundShape*>(r.shape)->updateChildTransform(
            c.child, toBt(p.position - e.centerOfMass, p.rotation), true);
    }
    // A sleeping body would not react to its changed shape.
    if (e.body) e.body->activate();
    return true;
}

void EntryBuilder::placeStatic(int entryIndex) {
    Entry& e = table_.entry(entryIndex);
    GameObject* owner = engine_.resolve(e.owner);
    if (!owner) return;
    const btTransform frame = toBt(owner->transform().position(), owner->transform().rotation());
    // Grounds first, each from its own member. The loop below then puts the remaining objects at
    // the owner's frame and leaves the planes where they were put here.
    for (const ColliderSlot& c : e.colliders) {
        if (c.child >= 0 || c.record < 0) continue;
        GameObject* member = engine_.resolve(e.members[static_cast<std::size_t>(c.member)].object);
        if (!member) continue;
        const Pose p = groundPose(*member, c.desc);
        table_.record(c.record).object->setWorldTransform(toBt(p.position, p.rotation));
    }
    for (int ri : e.records) {
        btCollisionObject* object = table_.record(ri).object;
        if (object->getCollisionShape()->getShapeType() != STATIC_PLANE_PROXYTYPE) {
            object->setWorldTransform(frame);
        }
        // Static objects sleep and their bounds are not refreshed by a step, so without this the
        // broad phase would go on finding the object at its old place.
        bullet_.world().updateSingleAabb(object);
        wakeTouching(*object);
    }
    e.stamp = transformStamp(*owner);
}

void EntryBuilder::applySettings(int entryIndex) {
    Entry& e = table_.entry(entryIndex);
    if (!e.body || !e.rigidbody) return;
    Rigidbody& rb = *e.rigidbody;
    btRigidBody& body = *e.body;
    // A kinematic body keeps the mass of 0 that it was made with.
    if (!rb.isKinematic) {
        const float mass = std::max(kMinMass, rb.mass);
        // Used when there is no shape at all: the inertia of a solid unit cube, mass * (1 + 1) /
        // 12 = mass / 6. With zero inertia Bullet would not let the body turn.
        btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);
        if (body.getCollisionShape() != &bullet_.emptyShape()) {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        } else if (e.triggerRecord >= 0) {
            table_.record(e.triggerRecord).shape->calculateLocalInertia(mass, inertia);
        }
        body.setMassProps(mass, inertia);
        // setMassProps changes only the inertia in the body's own axes; this renews the one in
        // world axes that the solver uses.
        body.updateInertiaTensor();
    }
    body.setDamping(dampingFor(rb.drag), dampingFor(rb.angularDrag));
    const btVector3 lf = linearFactor(rb.constraints);
    const btVector3 af = angularFactor(rb.constraints);
    body.setLinearFactor(lf);
    body.setAngularFactor(af);
    // The factors act on later changes only, so speed already present along a newly frozen axis
    // has to be taken out here.
    body.setLinearVelocity(body.getLinearVelocity() * lf);
    body.setAngularVelocity(body.getAngularVelocity() * af);
    // After the mass, because Bullet stores gravity as a force worked out from the mass of the
    // moment.
    applyGravity(entryIndex);
    body.activate();
    e.applied = settingsOf(rb);
}

void EntryBuilder::applyGravity(int entryIndex) {
    Entry& e = table_.entry(entryIndex);
    if (!e.body || !e.rigidbody) return;
    const bool on = e.rigidbody->useGravity && !e.rigidbody->isKinematic;
    // Zero is set explicitly, since the body would otherwise keep the gravity it was given before.
    // This does not wake a sleeping body; applySettings does that itself.
    e.body->setGravity(on ? toBt(bullet_.gravity()) : btVector3(0, 0, 0));
}

}  // namespace lv
