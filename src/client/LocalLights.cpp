#include "client/LocalLights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/Frustum.h"
#include "client/Gl.h"
#include "client/ShaderProgram.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace lv {

void LocalLights::gather(const std::vector<Light*>& lights, const Frustum& frustum, Vec3 eye) {
    eye_ = eye;
    count_ = 0;
    for (Light* l : lights) {
        if (!l->isActiveAndEnabled() || l->lightType == LightType::Directional) continue;
        if (l->intensity <= 0.0f || l->range <= 0.0f) continue;
        const Transform& t = l->transform();
        Local local;
        local.position = t.position();
        local.range = l->range;
        if (!frustum.intersectsSphere(local.position, local.range)) continue;
        local.colour = Vec3{l->color.r, l->color.g, l->color.b} * l->intensity;
        local.direction = t.forward();
        local.cosInner = -1.0f;
        local.cosOuter = -2.0f;
        if (l->lightType == LightType::Spot) {
            // The spot angle is the whole cone; its last fifth fades out.
            const float half =
                std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * std::numbers::pi_v<float> / 180.0f;
            local.cosOuter = std::cos(half);
            local.cosInner = std::cos(half * 0.8f);
        }
        local.eyeDistance = Vec3::distance(eye, local.position) - local.range;
        if (count_ < kPerView) {
            lights_[static_cast<std::size_t>(count_++)] = local;
            continue;
        }
        // Full: the new one replaces the farthest, if it is nearer.
        auto farthest = std::max_element(
            lights_.begin(), lights_.end(),
            [](const Local& a, const Local& b) { return a.eyeDistance < b.eyeDistance; });
        if (local.eyeDistance < farthest->eyeDistance) *farthest = local;
    }
}

LocalLights::Places LocalLights::placesIn(const ShaderProgram& program) {
    return {program.uniform("uLocalCount"), program.uniform("uLocalPosition"),
            program.uniform("uLocalColour"), program.uniform("uLocalSpot")};
}

void LocalLights::beginPass(const Places& places) {
    places_ = places;
    sentCount_ = -1;
}

int LocalLights::choose(Vec3 centre, float radius) {
    chosenCount_ = 0;
    // Along the ground only: a wide batch is land or a road, seen from above its middle.
    const Vec3 toEye{eye_.x - centre.x, 0.0f, eye_.z - centre.z};
    const float eyeAway = toEye.length();
    const Vec3 seen =
        eyeAway > 0.001f ? centre + toEye * (std::min(radius, eyeAway) / eyeAway) : centre;
    for (int i = 0; i < count_; ++i) {
        const Local& l = lights_[static_cast<std::size_t>(i)];
        const float d = Vec3::distance(centre, l.position);
        if (d > l.range + radius) continue;
        // Ranked by distance from the part of the object nearest the eye, which is the most of
        // it on screen: for a small thing its middle, for a wide batch (the ground, a road) the
        // stretch by the viewer, not its middle far off. Past the limit the last falls off.
        const float rank = Vec3::distance(seen, l.position);
        int at = chosenCount_;
        while (at > 0 && chosenRank_[static_cast<std::size_t>(at - 1)] > rank) --at;
        if (at >= limit_) continue;
        const int last = std::min(chosenCount_, limit_ - 1);
        for (int k = last; k > at; --k) {
            chosen_[static_cast<std::size_t>(k)] = chosen_[static_cast<std::size_t>(k - 1)];
            chosenRank_[static_cast<std::size_t>(k)] = chosenRank_[static_cast<std::size_t>(k - 1)];
        }
        chosen_[static_cast<std::size_t>(at)] = i;
        chosenRank_[static_cast<std::size_t>(at)] = rank;
        chosenCount_ = std::min(chosenCount_ + 1, limit_);
    }
    return chosenCount_;
}

void LocalLights::sendChosen() {
    if (chosenCount_ == sentCount_ &&
        std::equal(chosen_.begin(), chosen_.begin() + chosenCount_, sent_.begin())) {
        return;
    }
    send();
}

void LocalLights::send() {
    for (int k = 0; k < chosenCount_; ++k) {
        const Local& l = lights_[static_cast<std::size_t>(chosen_[static_cast<std::size_t>(k)])];
        const auto o = static_cast<std::size_t>(k) * 4;
        position_[o] = l.position.x, position_[o + 1] = l.position.y,
        position_[o + 2] = l.position.z;
        position_[o + 3] = l.range;
        colour_[o] = l.colour.x, colour_[o + 1] = l.colour.y, colour_[o + 2] = l.colour.z;
        colour_[o + 3] = l.cosInner;
        spot_[o] = l.direction.x, spot_[o + 1] = l.direction.y, spot_[o + 2] = l.direction.z;
        spot_[o + 3] = l.cosOuter;
        sent_[static_cast<std::size_t>(k)] = chosen_[static_cast<std::size_t>(k)];
    }
    sentCount_ = chosenCount_;
    glUniform1i(places_.count, chosenCount_);
    if (chosenCount_ == 0) return;
    glUniform4fv(places_.position, chosenCount_, position_.data());
    glUniform4fv(places_.colour, chosenCount_, colour_.data());
    glUniform4fv(places_.spot, chosenCount_, spot_.data());
}

}  // namespace lv
