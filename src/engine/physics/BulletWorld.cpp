#include "engine/physics/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletHeap.h"

namespace lv {

namespace {

// Groups and masks as usual, and never a pair inside one entry: a body's trigger object rides
// on the body and must not meet the body's own solid shape.
class EntryFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
        if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
        auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (!oa || !ob) return true;  // a query shape
        return oa->getUserIndex2() < 0 || oa->getUserIndex2() != ob->getUserIndex2();
    }
};

}  // namespace

namespace {

std::unique_ptr<btCollisionConfiguration> makeConfiguration() {
    // The first thing of Bullet's that a world makes: its memory hook goes in before it.
    BulletHeap::install();
    auto configuration = std::make_unique<btDefaultCollisionConfiguration>();
    // A whole face of contact points from the first touch, not one point a step: a box landing
    // flat would otherwise be struck at one corner and sent spinning.
    configuration->setConvexConvexMultipointIterations(3, 3);
    configuration->setPlaneConvexMultipointIterations(3, 3);
    return configuration;
}

}  // namespace

BulletWorld::BulletWorld()
    : configuration_(makeConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<EntryFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      emptyShape_(std::make_unique<btEmptyShape>()) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects are put to sleep and their bounds set once (and again when moved), so
    // hundreds of them cost nothing per step.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(toBt(gravity_));
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::step(float dt) {
    if (dt <= 0.0f) return;
    // maxSubSteps 0: exactly one step of dt.
    world_->stepSimulation(dt, 0, dt);
}

void BulletWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
}

}  // namespace lv
