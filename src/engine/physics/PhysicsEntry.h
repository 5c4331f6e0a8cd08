#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ShapeDesc.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace lv {

class Collider;
class GameObject;
class Rigidbody;

// The Rigidbody settings a body was last given, to spot what game code changed since.
struct BodySettings {
    float mass = 0.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool useGravity = false;
    bool isKinematic = false;
    int constraints = 0;
    bool automaticCenterOfMass = true;
    Vec3 centerOfMass{};

    bool operator==(const BodySettings&) const = default;
};

// An object whose colliders are part of an entry.
struct Member {
    ObjectHandle object;
    GameObject* parent = nullptr;  // a changed parent means the object may belong elsewhere now
    std::uint64_t localStamp = 0;  // transform changes between the member and the entry's owner
    Vec3 scale{};
    bool moved =
        false;  // placed again within the body since it was built (its centre of mass is not)
};

// One collider as built. The pointer stays valid while the entry is clean: every enable,
// disable or destroy of a collider marks its object dirty before its memory goes.
struct ColliderSlot {
    Collider* collider = nullptr;
    ShapeDesc desc;
    int member = -1;
    int record = -1;
    int child = -1;  // compound child index; -1 for a ground plane
};

// One Bullet collision object. Its user index is the record's index, its second user index the
// entry's; nothing else of the game reaches Bullet.
struct CollisionRecord {
    bool live = false;
    btCollisionObject* object = nullptr;  // the btRigidBody itself for a body's solid part
    btCollisionShape* shape = nullptr;    // compound, plane or one plain shape; owned
    bool compound = false;
    std::vector<btCollisionShape*> childShapes;
    std::vector<ObjectHandle> childObjects;  // the collider's object for each compound child
    int entry = -1;
    bool trigger = false;
};

// What the world keeps for one body, or for one static object's colliders.
struct Entry {
    bool live = false;
    bool isBody = false;
    ObjectHandle owner;
    Rigidbody* rigidbody = nullptr;
    btRigidBody* body = nullptr;
    int triggerRecord = -1;  // a body's trigger colliders ride along in their own object
    std::vector<int> records;
    std::vector<Member> members;
    std::vector<ColliderSlot> colliders;
    std::uint64_t stamp = 0;  // transform changes of the owner and its parents
    BodySettings applied;
    Vec3 centerOfMass{};  // the one the body was built with
    Vec3 preStepVelocity{};
};

// Which entry an object's colliders are in, and which entry the object owns.
struct HandleSlot {
    std::uint32_t generation = 0;
    int memberOf = -1;
    int owns = -1;
};

}  // namespace lv
