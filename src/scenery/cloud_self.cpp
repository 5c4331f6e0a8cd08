#include "scenery/cloud_self.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "scenery/CloudSpawner.h"

namespace lv {

LV_REFLECT(cloud_self)

void cloud_self::reflect(TypeBuilder<cloud_self>& t) {
    t.field(LV_MEMBER(cloud_self, speed));
}

CloudSpawner* cloud_self::spawner() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<CloudSpawner>() : nullptr;
}

void cloud_self::awake() {
    // On waking rather than at the first update: the client draws the cloud's first puffs at
    // the end of the frame it appears in, and they must have its size and turn already.
    if (!spawner()) Log::warn("cloud_self: no CloudSpawner above " + gameObject().name());
    appear();
}

void cloud_self::appear() {
    leaving_ = false;
    // The look of a cloud comes from the moment it appears. A generator of its own keeps this
    // from reseeding the one the rest of the game draws from.
    const double ms = std::fabs(engine().time().unscaledTime * 1000.0);
    Random looks(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
    if (ParticleSystem* particles = gameObject().getComponent<ParticleSystem>()) {
        particles->startSize = static_cast<float>(looks.range(900, 2500));
        particles->startRotation = static_cast<float>(looks.range(1, 270));
    }
}

void cloud_self::update() {
    if (leaving_) return;
    transform().translate(Vec3{speed, 0.0f, speed * engine().time().deltaTime});
    CloudSpawner* box = spawner();
    if (!box) return;
    const Vec3 p = transform().localPosition();
    if (p.x > 0.0f && p.x < box->clusterx && p.z > 0.0f && p.z < box->clusterz) return;
    leaving_ = true;
    // Clouds placed by hand were never counted: the count cannot go below none.
    if (box->count > 0) --box->count;
    if (!box->takeBack(gameObject())) engine().destroy(gameObject());
}

}  // namespace lv
