/*
 * Ties the physics parts together behind one interface and answers ray and sphere queries. A step
 * first brings the entries up to date, then copies state into Bullet, simulates, copies it back
 * and finally collects and delivers contacts. Queries take a shorter path that handles dirty
 * objects but does not look for other changes. Hits come back from Bullet as collision objects,
 * whose user index leads through the entry table to a record and from there to a game object.
 */
#include "engine/physics/BulletPhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/EntryBuilder.h"
#include "engine/physics/EntryTable.h"
#include "engine/physics/PhysicsRegistry.h"

namespace lv {

// Member order matters: the later parts are constructed with references to bullet and table, so
// those two come first and are destroyed last.
struct BulletPhysicsWorld::Parts {
    explicit Parts(Engine& engine)
        : builder(engine, bullet, table),
          registry(engine, table, builder),
          sync(engine, bullet, table),
          tracker(engine, bullet, table) {}

    BulletWorld bullet;
    EntryTable table;
    EntryBuilder builder;
    PhysicsRegistry registry;
    BodySync sync;
    ContactTracker tracker;
};

BulletPhysicsWorld::BulletPhysicsWorld(Engine& engine)
    : engine_(engine), parts_(std::make_unique<Parts>(engine)) {
    engine_.setPhysics(this);
}

BulletPhysicsWorld::~BulletPhysicsWorld() {
    // Another world may have been registered since; its registration is left alone.
    if (engine_.physics() == this) engine_.setPhysics(nullptr);
    // Bullet's objects go before the world that holds them.
    parts_->registry.clear();
}

void BulletPhysicsWorld::settle() {
    if (!scanned_) {
        parts_->registry.scanAll();
        scanned_ = true;
    }
    parts_->registry.processDirty();
    parts_->registry.detectChanges();
    // The second pass takes up anything detectChanges marked, so that it counts in this step and
    // not the next.
    parts_->registry.processDirty();
}

void BulletPhysicsWorld::prepareQuery() {
    // Bodies and colliders switched on since the last step are already there to be found;
    // moves of game code are picked up at the step.
    if (!scanned_) {
        parts_->registry.scanAll();
        scanned_ = true;
    }
    parts_->registry.processDirty();
}

void BulletPhysicsWorld::step(float dt) {
    settle();
    parts_->sync.beforeStep();
    parts_->bullet.step(dt);
    // Runs before the tracker, so objects already stand at their new poses when contacts are
    // delivered.
    parts_->sync.afterStep();
    parts_->tracker.collect();
    parts_->tracker.deliver();
}

void BulletPhysicsWorld::objectDestroyed(GameObject& object) {
    parts_->registry.objectDestroyed(object);
}

void BulletPhysicsWorld::sceneUnloaded(Scene& scene) {
    parts_->registry.sceneUnloaded(scene);
}

void BulletPhysicsWorld::componentChanged(GameObject& object) {
    // Only marks the object. The work waits for the next step or query, so several changes in
    // between can be handled together.
    parts_->registry.markDirty(object.handle());
}

namespace {

int queryMask(bool hitTriggers) {
    int mask = CollisionGroups::Dynamic | CollisionGroups::Kinematic | CollisionGroups::Static;
    if (hitTriggers) mask |= CollisionGroups::StaticTrigger | CollisionGroups::BodyTrigger;
    return mask;
}

// Maps a child index of a compound shape to the object that child belongs to. An index out of
// range, such as the -1 of a shape without children, falls back to the first object, and an empty
// list gives a default handle.
ObjectHandle childObject(const CollisionRecord& r, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < r.childObjects.size()) {
        return r.childObjects[static_cast<std::size_t>(index)];
    }
    return r.childObjects.empty() ? ObjectHandle{} : r.childObjects.front();
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, int skipA, int skipB)
        : ClosestRayResultCallback(from, to), skipA(skipA), skipB(skipB) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const int entry =
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex2();
        // Negative entries are accepted first because -1 also means "skip nothing" in skipA and
        // skipB; otherwise an object without an entry would be skipped by default.
        return entry < 0 || (entry != skipA && entry != skipB);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Bullet only calls this for a hit nearer than the last; for a compound the "triangle"
        // is the child's index.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // The base class shortens the closest fraction here, which keeps child in step with the
        // nearest hit so far.
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }

    int skipA;
    int skipB;
    int child = -1;
};

struct SphereOverlap : btCollisionWorld::ContactResultCallback {
    SphereOverlap(const btCollisionObject& probe, const EntryTable& table,
                  std::vector<ObjectHandle>& found)
        : probe(probe), table(table), found(found) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also reports points that are merely close; a positive distance means the surfaces
        // do not touch.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can arrive on either side of the pair, and the child index must come from the
        // other side.
        const bool firstIsProbe = w0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        const CollisionRecord* r = table.findRecord(other->getCollisionObject()->getUserIndex());
        if (!r) return 0;
        const ObjectHandle h = childObject(*r, firstIsProbe ? index1 : index0);
        // One object can yield several contact points or own several children, but is listed once.
        if (std::find(found.begin(), found.end(), h) == found.end()) found.push_back(h);
        return 0;
    }

    const btCollisionObject& probe;
    const EntryTable& table;
    std::vector<ObjectHandle>& found;
};

}  // namespace

bool BulletPhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                                 float maxDistance, bool hitTriggers, const GameObject* ignore) {
    const Vec3 dir = direction.normalized();
    // Refuses directions too short to normalise and distances that are zero, negative or NaN. On
    // each false return hit is left untouched.
    if (dir == Vec3{} || !(maxDistance > 0.0f)) return false;
    prepareQuery();
    // An infinite distance would put the end of the ray at infinity, or at NaN on axes where dir
    // is 0.
    maxDistance = std::min(maxDistance, 1.0e6f);
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + dir * maxDistance);
    int skipA = -1;
    int skipB = -1;
    if (ignore) {
        // Skipping goes by entry, so the ray passes through everything that shares an entry with
        // the ignored object, not just one collider.
        skipA = parts_->table.memberOf(ignore->handle());
        skipB = parts_->table.owns(ignore->handle());
    }
    ClosestRay ray(from, to, skipA, skipB);
    // Bullet checks the filter both ways: the mask must contain the object's group, and the
    // object's own mask must contain Query.
    ray.m_collisionFilterGroup = CollisionGroups::Query;
    ray.m_collisionFilterMask = queryMask(hitTriggers);
    parts_->bullet.world().rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    const CollisionRecord* r = parts_->table.findRecord(ray.m_collisionObject->getUserIndex());
    if (!r) return false;
    GameObject* object = engine_.resolve(childObject(*r, ray.child));
    if (!object) return false;
    const Entry& e = parts_->table.entry(r->entry);
    hit.object = object;
    hit.rigidbody = e.isBody ? e.rigidbody : nullptr;
    hit.point = fromBt(ray.m_hitPointWorld);
    hit.normal = fromBt(ray.m_hitNormalWorld).normalized();
    // The fraction runs along the capped ray and dir has unit length: 0.25 of a 40 unit ray is a
    // distance of 10.
    hit.distance = ray.m_closestHitFraction * maxDistance;
    return true;
}

// Appends to out without clearing it, so results of several calls can be gathered in one vector.
void BulletPhysicsWorld::overlapSphere(const Vec3& center, float radius,
                                       std::vector<GameObject*>& out, bool hitTriggers) {
    if (!(radius > 0.0f)) return;
    prepareQuery();
    btSphereShape sphere(radius);
    // The probe is never added to the world. It points at the sphere on the stack, so both must
    // live until contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    std::vector<ObjectHandle> found;
    SphereOverlap overlap(probe, parts_->table, found);
    overlap.m_collisionFilterGroup = CollisionGroups::Query;
    overlap.m_collisionFilterMask = queryMask(hitTriggers);
    parts_->bullet.world().contactTest(&probe, overlap);
    for (ObjectHandle h : found) {
        // Handles that no longer resolve are left out, so no null pointers reach out.
        if (GameObject* o = engine_.resolve(h)) out.push_back(o);
    }
}

Vec3 BulletPhysicsWorld::gravity() const {
    return parts_->bullet.gravity();
}

void BulletPhysicsWorld::setGravity(const Vec3& gravity) {
    prepareQuery();  // bodies destroyed since the last step must not be touched
    parts_->bullet.setGravity(gravity);
    // Goes through the whole capacity, unused slots included, hence the live test.
    for (std::size_t i = 0; i < parts_->table.entryCapacity(); ++i) {
        const Entry& e = parts_->table.entry(static_cast<int>(i));
        if (e.live && e.isBody) {
            parts_->builder.applyGravity(static_cast<int>(i));
            // A sleeping body would otherwise stay at rest and not respond to the new gravity.
            if (e.body) e.body->activate();
        }
    }
}

}  // namespace lv
