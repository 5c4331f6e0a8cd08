#pragma once

#include <vector>

#include "engine/physics/PhysicsPose.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace lv {

class BulletWorld;
class Engine;
class EntryTable;
class GameObject;
struct BodySettings;
struct Entry;
class Rigidbody;

// Makes and unmakes the Bullet objects of one entry. The registry fills in the entry's owner,
// kind, members and colliders; building allocates, so it only runs when something changed.
class EntryBuilder {
public:
    // One collider's Bullet shape while an entry is being built, placed in the owner's axes.
    struct Part {
        int slot;
        btCollisionShape* shape;
        Pose pose;
        float volume;
    };

    EntryBuilder(Engine& engine, BulletWorld& bullet, EntryTable& table);

    void build(int entryIndex);
    // Takes the entry's objects out of Bullet and frees them; the entry itself stays. Bodies
    // resting on them are woken unless the whole scene goes.
    void destroy(int entryIndex, bool wakeOthers = true);

    // Only a body's trigger shapes made again from the entry's colliders, the body and its solid
    // shape kept (with their contacts): trigger colliders on the body came or went.
    void rebuildTriggers(int entryIndex);

    // After a member moved relative to its body's owner; false when the entry needs a rebuild
    // instead (a body's single plain shape cannot be moved within it).
    bool updateMemberPlacement(int entryIndex, int member);
    // After a static owner moved.
    void placeStatic(int entryIndex);
    // The cheap settings of a body: mass, drag, gravity, locks. Not kinematic or centre of mass,
    // which need a rebuild.
    void applySettings(int entryIndex);
    // Gravity changed for the whole world.
    void applyGravity(int entryIndex);

    static BodySettings settingsOf(const Rigidbody& rb);

private:
    void buildBody(int entryIndex, GameObject& owner);
    void buildStatic(int entryIndex, GameObject& owner);
    int addCompound(int entryIndex, const Pose& frame, bool trigger, bool forBody,
                    const Vec3& centerOfMass);
    void addGround(int entryIndex, GameObject& member, int slot);
    void addBodyTrigger(int entryIndex, int recordIndex, const btTransform& frame);
    void releaseRecord(Entry& e, int recordIndex, bool wakeOthers);
    void wakeTouching(const btCollisionObject& object);

    Engine& engine_;
    BulletWorld& bullet_;
    EntryTable& table_;
    // Kept between builds, so that a rebuild does not allocate its lists.
    std::vector<Part> solid_;
    std::vector<Part> triggers_;
};

}  // namespace lv
