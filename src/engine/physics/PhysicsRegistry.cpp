/*
 * Keeps the entry table in step with the scenes: an object with live colliders goes to the nearest
 * live body at or above it, or to a static entry of its own. Changes arrive as dirty objects or
 * are spotted by detectChanges; processDirty turns them into owners and rebuilds those until both
 * queues are empty. Pending dirty objects must be processed before detectChanges, which follows
 * the component pointers stored in the entries. What detectChanges schedules waits for the next
 * processDirty. The member, slot and stack lists are scratch shared between methods, so their
 * contents do not last from one rebuild to the next.
 */
#include "engine/physics/PhysicsRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/EntryBuilder.h"
#include "engine/physics/EntryTable.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

namespace {
// Far above what any real change needs; only a bug in the ownership rule could get there.
constexpr int kMaxRebuildsPerStep = 100000;
}  // namespace

PhysicsRegistry::PhysicsRegistry(Engine& engine, EntryTable& table, EntryBuilder& builder)
    : engine_(engine), table_(table), builder_(builder) {
    dirty_.reserve(256);
    owners_.reserve(64);
    oldMembers_.reserve(64);
    stack_.reserve(64);
    members_.reserve(64);
    slots_.reserve(64);
    keptMembers_.reserve(64);
}

// A disabled body counts as none, so its colliders pass to a body further up or become static.
Rigidbody* PhysicsRegistry::liveBody(const GameObject& object) {
    Rigidbody* rb = object.getComponent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

bool PhysicsRegistry::hasLiveColliders(const GameObject& object) const {
    for (const auto& c : object.components()) {
        if (auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && collider->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

GameObject& PhysicsRegistry::ownerFor(GameObject& object) const {
    for (GameObject* o = &object; o; o = o->parent()) {
        if (liveBody(*o)) return *o;
    }
    return object;
}

void PhysicsRegistry::markDirty(ObjectHandle object) {
    if (object.valid()) dirty_.push_back(object);
}

void PhysicsRegistry::scanAll() {
    for (Scene* scene : {&engine_.keptScene(), engine_.activeScene()}) {
        if (!scene) continue;
        for (Component* c : scene->components()) {
            if (!c || !c->isActiveAndEnabled()) continue;
            if (dynamic_cast<Collider*>(c) || dynamic_cast<Rigidbody*>(c)) {
                // An object with two colliders is queued twice; scheduleOwner later merges them
                // into one rebuild.
                markDirty(c->gameObject().handle());
            }
        }
    }
}

void PhysicsRegistry::scheduleOwner(ObjectHandle owner) {
    if (std::find(owners_.begin(), owners_.end(), owner) == owners_.end()) owners_.push_back(owner);
}

void PhysicsRegistry::processDirty() {
    int rounds = 0;
    while (!dirty_.empty() || !owners_.empty()) {
        if (++rounds > kMaxRebuildsPerStep) {
            Log::warn("physics: the body and collider ownership does not settle; changes dropped");
            dirty_.clear();
            owners_.clear();
            return;
        }
        // Dirty objects go first, so that changes to many objects of one body are gathered into
        // one rebuild of it. Taking an object and rebuilding an owner each count as one round.
        if (!dirty_.empty()) {
            // A collider reparented from body A to body B schedules both: A by the recorded link,
            // B by the search.
            const ObjectHandle h = dirty_.back();
            dirty_.pop_back();
            // The entry the object was in, the one it owned, and the one it belongs to now.
            if (const int m = table_.memberOf(h); m >= 0) scheduleOwner(table_.entry(m).owner);
            if (table_.owns(h) >= 0) scheduleOwner(h);
            if (GameObject* o = engine_.resolve(h)) scheduleOwner(ownerFor(*o).handle());
            continue;
        }
        const ObjectHandle owner = owners_.back();
        owners_.pop_back();
        rebuildOwner(owner);
    }
}

void PhysicsRegistry::dropEntry(int entryIndex, bool wakeOthers) {
    Entry& e = table_.entry(entryIndex);
    // The order matters: the builder and the two link steps need what the entry still holds, which
    // removeEntry clears.
    builder_.destroy(entryIndex, wakeOthers);
    for (const Member& m : e.members) table_.clearMemberOf(m.object, entryIndex);
    if (table_.owns(e.owner) == entryIndex) table_.setOwns(e.owner, -1);
    table_.removeEntry(entryIndex);
}

void PhysicsRegistry::collectMembers(GameObject& owner, bool isBody) {
    members_.clear();
    // Objects under a static owner are not taken along: without a body above them they own entries
    // themselves.
    if (!isBody) {
        members_.push_back(&owner);
        return;
    }
    stack_.clear();
    stack_.push_back(&owner);
    while (!stack_.empty()) {
        GameObject* n = stack_.back();
        stack_.pop_back();
        // Either `continue` leaves out the whole subtree, since the children are only pushed
        // further down.
        if (n != &owner && liveBody(*n)) continue;  // a body of its own
        if (!n->activeInHierarchy()) continue;
        if (hasLiveColliders(*n)) members_.push_back(n);
        const auto& children = n->children();
        // Pushed last to first, so the first child is popped first. The order of the colliders
        // follows from this, and sameSolidPart compares it.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack_.push_back(*it);
    }
}

// The solid colliders, in order, are the ones the body was built with: same collider, shape,
// object, parent and scale, none of them moved within the body since.
bool PhysicsRegistry::sameSolidPart(const Entry& e, const std::vector<ColliderSlot>& now) const {
    // `k` runs over the new slots while the loop runs over the old ones, triggers skipped on both
    // sides: box, sphere matches box, trigger, sphere, but not sphere, box. `members_` must still
    // hold the objects that `now` was gathered from.
    std::size_t k = 0;
    for (const ColliderSlot& was : e.colliders) {
        if (was.desc.trigger) continue;
        while (k < now.size() && now[k].desc.trigger) ++k;
        if (k == now.size()) return false;
        const ColliderSlot& is = now[k++];
        if (is.collider != was.collider || !(is.desc == was.desc)) return false;
        const Member& m = e.members[static_cast<std::size_t>(was.member)];
        GameObject* object = engine_.resolve(m.object);
        if (!object || !(members_[static_cast<std::size_t>(is.member)] == object)) return false;
        if (m.moved || object->parent() != m.parent ||
            !(object->transform().lossyScale() == m.scale))
            return false;
    }
    for (; k < now.size(); ++k) {
        if (!now[k].desc.trigger) return false;
    }
    return true;
}

bool PhysicsRegistry::refreshTriggers(int ei, GameObject& owner) {
    // Every refusal comes before the entry is changed, so the caller can fall back to dropping it
    // and building it whole.
    Entry& e = table_.entry(ei);
    if (!e.isBody || !e.body || e.colliders.empty() || !owner.activeInHierarchy() ||
        owner.destroyed()) {
        return false;
    }
    Rigidbody* rb = liveBody(owner);
    if (!rb || rb != e.rigidbody) return false;
    const BodySettings now = EntryBuilder::settingsOf(*rb);
    // Other settings, such as mass, may differ here: detectChanges compares them with `applied`
    // and passes them on without a rebuild.
    if (now.isKinematic != e.applied.isKinematic ||
        now.automaticCenterOfMass != e.applied.automaticCenterOfMass ||
        now.centerOfMass != e.applied.centerOfMass) {
        return false;
    }
    // A body without a solid shape takes its mass properties from the triggers: built anew.
    bool solid = false;
    for (const ColliderSlot& c : e.colliders) solid = solid || !c.desc.trigger;
    if (!solid) return false;

    collectMembers(owner, true);
    slots_.clear();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        for (const auto& c : members_[i]->components()) {
            auto* collider = dynamic_cast<Collider*>(c.get());
            if (!collider || !collider->isActiveAndEnabled()) continue;
            ColliderSlot slot;
            slot.collider = collider;
            slot.desc = collider->shape();
            slot.member = static_cast<int>(i);
            slots_.push_back(slot);
        }
    }
    if (!sameSolidPart(e, slots_)) return false;

    // The solid slots keep their place in the body's shape; members keep what was recorded of
    // them, and new ones are recorded as a build would.
    for (ColliderSlot& is : slots_) {
        if (is.desc.trigger) continue;
        for (const ColliderSlot& was : e.colliders) {
            if (was.collider == is.collider) {
                is.record = was.record;
                is.child = was.child;
                break;
            }
        }
    }
    oldMembers_.clear();
    for (const Member& m : e.members) oldMembers_.push_back(m.object);
    keptMembers_.clear();
    for (GameObject* o : members_) {
        Member member;
        member.object = o->handle();
        auto it = std::find_if(e.members.begin(), e.members.end(),
                               [&](const Member& m) { return m.object == member.object; });
        if (it != e.members.end()) {
            member = *it;
            member.moved = false;  // a solid member has not moved (or this would be a build);
                                   // triggers are placed anew
        } else {
            member.parent = o->parent();
            member.localStamp = transformStamp(*o, &owner);
            member.scale = o->transform().lossyScale();
        }
        keptMembers_.push_back(member);
    }
    e.members = keptMembers_;
    e.colliders = slots_;
    // All old links go before the new ones are set, so a member that left ends up with -1.
    for (ObjectHandle m : oldMembers_) table_.clearMemberOf(m, ei);
    for (GameObject* o : members_) {
        if (const int prev = table_.memberOf(o->handle()); prev >= 0 && prev != ei) {
            scheduleOwner(table_.entry(prev).owner);
        }
        table_.setMemberOf(o->handle(), ei);
    }
    builder_.rebuildTriggers(ei);
    for (ObjectHandle m : oldMembers_) {
        // A child whose last trigger was switched off leads back to this same owner; the next
        // refresh no longer lists it, so the rounds end.
        if (table_.memberOf(m) < 0) dirty_.push_back(m);
    }
    return true;
}

void PhysicsRegistry::rebuildOwner(ObjectHandle ownerHandle) {
    // Null for a destroyed object; then its old entry is dropped and none is built.
    GameObject* owner = engine_.resolve(ownerHandle);
    // Trigger colliders on a body came or went (a sensor switched off and on): the body, its
    // solid shape and its contacts stay.
    if (const int old = table_.owns(ownerHandle); old >= 0 && owner && refreshTriggers(old, *owner))
        return;
    oldMembers_.clear();
    if (const int old = table_.owns(ownerHandle); old >= 0) {
        for (const Member& m : table_.entry(old).members) oldMembers_.push_back(m.object);
        dropEntry(old);
    }
    const bool active = owner && owner->activeInHierarchy() && !owner->destroyed();
    Rigidbody* rb = active ? liveBody(*owner) : nullptr;
    // An object with a live body above it gets no entry here: its colliders belong to that body's
    // entry.
    const bool isStatic = active && !rb && &ownerFor(*owner) == owner && hasLiveColliders(*owner);
    if (rb || isStatic) {
        collectMembers(*owner, rb != nullptr);
        const int ei = table_.addEntry();
        // Taken after addEntry, which may move all entries to new storage.
        Entry& e = table_.entry(ei);
        e.isBody = rb != nullptr;
        e.owner = ownerHandle;
        e.rigidbody = rb;
        for (GameObject* m : members_) {
            const int index = static_cast<int>(e.members.size());
            Member member;
            member.object = m->handle();
            e.members.push_back(member);
            for (const auto& c : m->components()) {
                auto* collider = dynamic_cast<Collider*>(c.get());
                if (!collider || !collider->isActiveAndEnabled()) continue;
                ColliderSlot slot;
                slot.collider = collider;
                slot.desc = collider->shape();
                slot.member = index;
                e.colliders.push_back(slot);
            }
            // An entry that held this object until now has to let go of it.
            if (const int prev = table_.memberOf(m->handle()); prev >= 0 && prev != ei) {
                scheduleOwner(table_.entry(prev).owner);
            }
            // From here the old entry's clearMemberOf no longer matches, so dropping that entry
            // later keeps this link.
            table_.setMemberOf(m->handle(), ei);
        }
        table_.setOwns(ownerHandle, ei);
        builder_.build(ei);
    }
    // Objects this entry no longer holds find their place again.
    for (ObjectHandle m : oldMembers_) {
        // When a body is switched off, its child colliders lose their entry here; the next rounds
        // find each one a static entry of its own or a body further up.
        if (table_.memberOf(m) < 0) dirty_.push_back(m);
    }
}

void PhysicsRegistry::detectChanges() {
    // Rebuilds are only scheduled here: dropping or adding an entry would change the list being
    // walked.
    const std::vector<int>& live = table_.liveEntries();
    for (std::size_t n = 0; n < live.size(); ++n) {
        const int ei = live[n];
        Entry& e = table_.entry(ei);
        if (!e.live) continue;
        GameObject* owner = engine_.resolve(e.owner);
        if (!owner) {
            // rebuildOwner will find no object and just drop the entry.
            scheduleOwner(e.owner);
            continue;
        }
        bool rebuild = false;
        if (e.isBody) {
            const BodySettings now = EntryBuilder::settingsOf(*e.rigidbody);
            if (now.isKinematic != e.applied.isKinematic ||
                now.automaticCenterOfMass != e.applied.automaticCenterOfMass ||
                now.centerOfMass != e.applied.centerOfMass) {
                rebuild = true;
            } else if (!(now == e.applied)) {
                builder_.applySettings(ei);
            }
        }
        const bool ownerMoved = transformStamp(*owner) != e.stamp;
        for (std::size_t k = 0; k < e.members.size() && !rebuild; ++k) {
            Member& m = e.members[k];
            // Most entries hold just their owner: no second look-up for it.
            GameObject* object = m.object == e.owner ? owner : engine_.resolve(m.object);
            if (!object || object->parent() != m.parent) {
                // The object is queued as well as its old owner, because its new place may be
                // under another body.
                markDirty(m.object);
                rebuild = true;
                break;
            }
            const std::uint64_t local = object == owner ? 0 : transformStamp(*object, owner);
            // A scale set on the owner or above it changes the member's world scale but not its
            // local stamp, so the check below also runs when the owner moved.
            if (local == m.localStamp && !ownerMoved) continue;
            if (!(object->transform().lossyScale() == m.scale)) {
                rebuild = true;
            } else if (local != m.localStamp) {
                if (!builder_.updateMemberPlacement(ei, static_cast<int>(k))) rebuild = true;
                m.localStamp = local;
                // Set even when the placement failed: the scheduled rebuild tries refreshTriggers
                // first, and without this mark sameSolidPart could accept the solid shape at its
                // old place.
                m.moved = true;
            }
        }
        for (std::size_t k = 0; k < e.colliders.size() && !rebuild; ++k) {
            if (!e.colliders[k].collider->shapeIs(e.colliders[k].desc)) rebuild = true;
        }
        if (rebuild) {
            scheduleOwner(e.owner);
        } else if (!e.isBody && ownerMoved) {
            builder_.placeStatic(ei);
        }
    }
}

void PhysicsRegistry::objectDestroyed(GameObject& object) {
    const ObjectHandle h = object.handle();
    if (const int own = table_.owns(h); own >= 0) {
        oldMembers_.clear();
        for (const Member& m : table_.entry(own).members) oldMembers_.push_back(m.object);
        dropEntry(own);
        for (ObjectHandle m : oldMembers_) {
            // The object itself is left out, as it is going; the others look for a new owner in
            // processDirty.
            if (!(m == h)) dirty_.push_back(m);
        }
    }
    // Its own entry is gone by now, so a link that is left points to the entry of another owner, a
    // body above it.
    if (const int m = table_.memberOf(h); m >= 0) scheduleOwner(table_.entry(m).owner);
}

void PhysicsRegistry::sceneUnloaded(Scene& scene) {
    // Walks the slots by index instead of the live list, from which dropEntry erases. Members are
    // not queued again, and an entry whose owner no longer resolves goes too.
    for (std::size_t i = 0; i < table_.entryCapacity(); ++i) {
        const Entry& e = table_.entry(static_cast<int>(i));
        if (!e.live) continue;
        GameObject* owner = engine_.resolve(e.owner);
        if (!owner || &owner->scene() == &scene) dropEntry(static_cast<int>(i), false);
    }
}

void PhysicsRegistry::clear() {
    for (std::size_t i = 0; i < table_.entryCapacity(); ++i) {
        if (table_.entry(static_cast<int>(i)).live) dropEntry(static_cast<int>(i), false);
    }
    // Work left in the queues would build entries again at the next processDirty.
    dirty_.clear();
    owners_.clear();
}

}  // namespace lv
