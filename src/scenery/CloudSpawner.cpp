#include "scenery/CloudSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(CloudSpawner)

void CloudSpawner::reflect(TypeBuilder<CloudSpawner>& t) {
    t.field("cloud", &CloudSpawner::cloud)
        .field("clusterx", &CloudSpawner::clusterx)
        .field("clusterz", &CloudSpawner::clusterz)
        .field("count", &CloudSpawner::count)
        .field("maxClouds", &CloudSpawner::maxClouds)
        .field("spawnInterval", &CloudSpawner::spawnInterval);
}

void CloudSpawner::update() {
    if (count >= maxClouds) return;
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
    GameObject& made = engine().instantiate(*cloud, &gameObject());
    const float height = cloud->transform().localPosition().y;
    // Strictly inside the box, or the cloud would leave again on its first frame.
    made.transform().setLocalPosition(Vec3{random.range(0.01f, 0.99f) * clusterx, height,
                                           random.range(0.01f, 0.99f) * clusterz});
    made.setActive(true);
    ++count;
}

}  // namespace lv
