#pragma once

#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/physics/PhysicsEntry.h"

namespace lv {

class Engine;
class EntryBuilder;
class EntryTable;
class GameObject;
class Rigidbody;
class Scene;

// Keeps the world's entries in step with the scene: which objects' colliders form which body or
// static entry. Changes are queued as dirty objects and resolved before the step, so nothing a
// callback does can pull an object out from under a running step.
//
// The rule: an object's colliders belong to the nearest enabled Rigidbody on it or above it;
// without one they are the object's own static entry.
class PhysicsRegistry {
public:
    PhysicsRegistry(Engine& engine, EntryTable& table, EntryBuilder& builder);

    void markDirty(ObjectHandle object);
    // Every live body and collider of the loaded scenes, for a world attached to a running app.
    void scanAll();
    void processDirty();
    // Game code changed a field, a parent or a placement: rebuild or adjust in place.
    void detectChanges();
    void objectDestroyed(GameObject& object);
    void sceneUnloaded(Scene& scene);
    void clear();

    static Rigidbody* liveBody(const GameObject& object);

private:
    void scheduleOwner(ObjectHandle owner);
    void rebuildOwner(ObjectHandle owner);
    // A body whose solid colliders are as they were gets only its trigger shapes made again.
    bool refreshTriggers(int entryIndex, GameObject& owner);
    bool sameSolidPart(const Entry& e, const std::vector<ColliderSlot>& now) const;
    void dropEntry(int entryIndex, bool wakeOthers = true);
    void collectMembers(GameObject& owner, bool isBody);
    GameObject& ownerFor(GameObject& object) const;
    bool hasLiveColliders(const GameObject& object) const;

    Engine& engine_;
    EntryTable& table_;
    EntryBuilder& builder_;
    std::vector<ObjectHandle> dirty_;
    std::vector<ObjectHandle> owners_;
    std::vector<ObjectHandle> oldMembers_;
    std::vector<GameObject*> stack_;
    std::vector<GameObject*> members_;
    std::vector<ColliderSlot> slots_;
    std::vector<Member> keptMembers_;
};

}  // namespace lv
