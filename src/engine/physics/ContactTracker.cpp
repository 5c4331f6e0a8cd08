#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Collision.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/EntryTable.h"

namespace lv {

namespace {

// A solid pair starts touching at this distance, or as soon as the solver pushes at one of its
// points (Bullet stops a fast body a step early, from a point still a little apart). Once
// touching, it stays so while Bullet keeps any point, so a resting body does not flicker.
constexpr float kTouching = 0.001f;

std::uint64_t pack(ObjectHandle h) {
    return (std::uint64_t{h.index} << 32) | h.generation;
}
ObjectHandle unpack(std::uint64_t k) {
    return ObjectHandle{static_cast<std::uint32_t>(k >> 32), static_cast<std::uint32_t>(k)};
}

ObjectHandle childObject(const CollisionRecord& r, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < r.childObjects.size()) {
        return r.childObjects[static_cast<std::size_t>(index)];
    }
    return r.childObjects.empty() ? ObjectHandle{} : r.childObjects.front();
}

}  // namespace

ContactTracker::ContactTracker(Engine& engine, BulletWorld& bullet, EntryTable& table)
    : engine_(engine), bullet_(bullet), table_(table) {
    samples_.reserve(1024);
    previous_.reserve(512);
    next_.reserve(512);
    events_.reserve(512);
}

bool ContactTracker::before(const Sample& x, const Pair& y) {
    return std::make_tuple(x.a, x.b, x.trigger) < std::make_tuple(y.a, y.b, y.trigger);
}

bool ContactTracker::before(const Pair& x, const Sample& y) {
    return std::make_tuple(x.a, x.b, x.trigger) < std::make_tuple(y.a, y.b, y.trigger);
}

void ContactTracker::addSamples(const CollisionRecord& ra, const CollisionRecord& rb,
                                const void* manifoldPtr) {
    const auto& manifold = *static_cast<const btPersistentManifold*>(manifoldPtr);
    const bool trigger = ra.trigger || rb.trigger;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& p = manifold.getContactPoint(j);
        const float distance = p.getDistance();
        // Bullet pairs by bounding boxes and keeps points a little apart; a trigger only counts
        // what really overlaps.
        if (trigger && distance >= 0.0f) continue;
        Sample s;
        s.a = pack(childObject(ra, p.m_index0));
        s.b = pack(childObject(rb, p.m_index1));
        s.trigger = trigger;
        s.distance = distance;
        s.pressed = p.getAppliedImpulse() > 0.0f;
        s.entryA = ra.entry;
        s.entryB = rb.entry;
        s.point = fromBt(p.getPositionWorldOnB());
        s.normal = fromBt(p.m_normalWorldOnB);  // from b towards a
        if (s.a == s.b) continue;
        if (s.a > s.b) {
            std::swap(s.a, s.b);
            std::swap(s.entryA, s.entryB);
            s.normal = -s.normal;
        }
        samples_.push_back(s);
    }
}

void ContactTracker::collect() {
    samples_.clear();
    btCollisionDispatcher& dispatcher = bullet_.dispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const CollisionRecord* ra = table_.findRecord(m->getBody0()->getUserIndex());
        const CollisionRecord* rb = table_.findRecord(m->getBody1()->getUserIndex());
        if (!ra || !rb) continue;
        addSamples(*ra, *rb, m);
    }
    // Deepest point first within a pair; the order of pairs is the order of their objects.
    std::sort(samples_.begin(), samples_.end(), [](const Sample& x, const Sample& y) {
        return std::make_tuple(x.a, x.b, x.trigger, x.distance) <
               std::make_tuple(y.a, y.b, y.trigger, y.distance);
    });

    events_.clear();
    next_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < previous_.size() || j < samples_.size()) {
        const bool takeNew =
            j < samples_.size() && (i == previous_.size() || before(samples_[j], previous_[i]));
        const bool takeOld =
            !takeNew && (j == samples_.size() || before(previous_[i], samples_[j]));
        if (takeOld) {
            const Pair& p = previous_[i++];
            if (p.trigger && stillRegistered(p)) emit(Kind::Exit, p, nullptr);
            continue;
        }
        const Sample& s = samples_[j];
        const bool known = !takeNew;
        std::size_t k = j + 1;
        bool pressed = s.pressed;
        while (k < samples_.size() && samples_[k].a == s.a && samples_[k].b == s.b &&
               samples_[k].trigger == s.trigger) {
            pressed = pressed || samples_[k].pressed;
            ++k;
        }
        j = k;
        if (known) ++i;
        const Pair p = pairOf(s);
        if (s.trigger) {
            if (!known) emit(Kind::Enter, p, &s);
            emit(Kind::Stay, p, &s);
            next_.push_back(p);
        } else if (known) {
            next_.push_back(p);
        } else if (s.distance <= kTouching || pressed) {
            emit(Kind::Collision, p, &s);
            next_.push_back(p);
        }
    }
    std::swap(previous_, next_);
}

ContactTracker::Pair ContactTracker::pairOf(const Sample& s) const {
    Pair p;
    p.a = s.a;
    p.b = s.b;
    p.trigger = s.trigger;
    p.ownerA = table_.entry(s.entryA).owner;
    p.ownerB = table_.entry(s.entryB).owner;
    return p;
}

bool ContactTracker::stillRegistered(const Pair& p) const {
    // A collider switched off, or an object deactivated or destroyed, leaves without a word.
    return table_.memberOf(unpack(p.a)) >= 0 && table_.memberOf(unpack(p.b)) >= 0;
}

void ContactTracker::emit(Kind kind, const Pair& p, const Sample* s) {
    Event e;
    e.kind = kind;
    e.a = unpack(p.a);
    e.b = unpack(p.b);
    e.ownerA = p.ownerA;
    e.ownerB = p.ownerB;
    if (s) {
        e.point = s->point;
        e.normal = s->normal;
        e.velocityA =
            table_.entry(s->entryA).isBody ? table_.entry(s->entryA).preStepVelocity : Vec3{};
        e.velocityB =
            table_.entry(s->entryB).isBody ? table_.entry(s->entryB).preStepVelocity : Vec3{};
    }
    events_.push_back(e);
}

void ContactTracker::deliver() {
    // Leaves before enters, so an object passing from one volume into the next hears them in
    // the order it happened; stays after enters.
    for (Kind kind : {Kind::Exit, Kind::Enter, Kind::Stay, Kind::Collision}) {
        for (std::size_t i = 0; i < events_.size(); ++i) {
            if (events_[i].kind == kind) dispatch(events_[i]);
        }
    }
    events_.clear();
}

void ContactTracker::dispatch(const Event& e) {
    send(e.kind, e.a, e.b, e, true);
    if (!(e.ownerA == e.a)) send(e.kind, e.ownerA, e.b, e, true);
    send(e.kind, e.b, e.a, e, false);
    if (!(e.ownerB == e.b)) send(e.kind, e.ownerB, e.a, e, false);
}

void ContactTracker::send(Kind kind, ObjectHandle self, ObjectHandle other, const Event& e,
                          bool sideA) {
    // Looked up again for every delivery: an earlier callback may have switched either off.
    GameObject* s = engine_.resolve(self);
    GameObject* o = engine_.resolve(other);
    if (!s || !o || s->destroyed() || o->destroyed()) return;
    switch (kind) {
        case Kind::Exit:
            engine_.sendTriggerExit(*s, *o);
            break;
        case Kind::Enter:
            engine_.sendTriggerEnter(*s, *o);
            break;
        case Kind::Stay:
            engine_.sendTriggerStay(*s, *o);
            break;
        case Kind::Collision: {
            Collision c;
            c.other = o;
            c.point = e.point;
            c.normal = sideA ? e.normal : -e.normal;
            c.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
            engine_.sendCollisionEnter(*s, c);
            break;
        }
    }
}

}  // namespace lv
