#include "scenery/CloudSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "scenery/cloud_self.h"

namespace lv {

LV_REFLECT(CloudSpawner)

void CloudSpawner::reflect(TypeBuilder<CloudSpawner>& t) {
    t.field(LV_MEMBER(CloudSpawner, cloud))
        .field(LV_MEMBER(CloudSpawner, clusterx))
        .field(LV_MEMBER(CloudSpawner, clusterz))
        .field(LV_MEMBER(CloudSpawner, count))
        .field(LV_MEMBER(CloudSpawner, maxClouds))
        .field(LV_MEMBER(CloudSpawner, spawnInterval));
}

void CloudSpawner::stock() {
    stocked_ = true;
    const int room = maxClouds > 0 ? maxClouds : 0;
    made_.reserve(static_cast<std::size_t>(room) + 4);
    idle_.reserve(static_cast<std::size_t>(room) + 4);
    if (!cloud) return;
    for (int i = 0; i < room; ++i) {
        GameObject& made = engine().instantiate(*cloud, &gameObject());
        made.setActive(false);
        made_.push_back(made.handle());
        idle_.push_back(made.handle());
    }
}

void CloudSpawner::update() {
    if (!stocked_) stock();
    if (count >= maxClouds) {
        filled_ = true;
        return;
    }
    // A sky does not start empty: it fills a cloud a frame as the scene opens (each cloud takes
    // its look from the moment it appears, so no two of them share one), and those that drift
    // away later are replaced one at a time.
    if (!filled_) {
        spawn();
        return;
    }
    sinceSpawn_ += engine().time().deltaTime;
    if (sinceSpawn_ < spawnInterval) return;
    sinceSpawn_ = 0.0f;
    spawn();
}

void CloudSpawner::spawn() {
    if (!cloud) {
        if (!warned_) Log::warn("CloudSpawner: no cloud template on " + gameObject().name());
        warned_ = true;
        return;
    }
    Random& random = engine().random();
    // Copies come from the stock; only a spawner whose maximum was raised since makes more.
    GameObject* again = reuse();
    GameObject& made = again ? *again : engine().instantiate(*cloud, &gameObject());
    if (!again) made_.push_back(made.handle());
    const float height = cloud->transform().localPosition().y;
    // Strictly inside the box, or the cloud would leave again on its first frame.
    made.transform().setLocalPosition(
        Vec3{random.range(0.01f, 0.99f) * clusterx, height, random.range(0.01f, 0.99f) * clusterz});
    made.setActive(true);
    ++count;
}

GameObject* CloudSpawner::reuse() {
    while (!idle_.empty()) {
        GameObject* o = engine().resolve(idle_.back());
        idle_.pop_back();
        if (!o) continue;  // destroyed while it waited
        if (cloud_self* self = o->getComponent<cloud_self>()) self->appear();
        return o;
    }
    return nullptr;
}

bool CloudSpawner::takeBack(GameObject& made) {
    bool ours = false;
    for (const ObjectHandle& h : made_) ours = ours || h == made.handle();
    if (!ours) return false;
    made.setActive(false);
    idle_.push_back(made.handle());
    return true;
}

}  // namespace lv
