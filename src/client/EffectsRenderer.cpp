/*
 * Each frame simulate steps the particle field, hands it to the play effects and notes the scene's
 * fog and a light colour for clouds; draw turns the latest state into blended geometry. Trails are
 * rebuilt as triangles in drawRibbons and go down first. Particles are then packed by fill into
 * one array as three batches laid end to end, uploaded once and drawn by drawInstances in two
 * calls, one for each kind of blending. A GL context must be current for construction, drawing and
 * destruction.
 */
#include "client/EffectsRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "client/EffectShaders.h"
#include "client/Gl.h"
#include "client/ShaderProgram.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace lv {

namespace {

// Splits the particles between the two blend passes: fill skips those whose answer differs from
// the pass it is packing.
bool addsLight(ParticleLook look) {
    return look == ParticleLook::Flame || look == ParticleLook::Spark;
}

// How much of a particle shows at a share `t` of its life: it fades in quickly, and out
// slowly for puffs, late for clouds and flakes (confetti stays whole until it is nearly gone).
float fadeOf(const Particle& p, float t) {
    // fadeIn is a share of the life, not seconds: with 0.1, a particle at t = 0.05 is half faded
    // in. Zero means fully there from the start and avoids a division by zero.
    const float in = p.fadeIn > 0.0f ? std::min(1.0f, t / p.fadeIn) : 1.0f;
    float out = 1.0f - t;
    // A cloud stays whole until t = 0.7 and a flake until t = 0.85; a cloud at t = 0.85 is down to
    // 0.15 / 0.3 = 0.5.
    if (p.look == ParticleLook::Cloud) out = std::min(1.0f, (1.0f - t) / 0.3f);
    if (p.look == ParticleLook::Flake) out = std::min(1.0f, (1.0f - t) / 0.15f);
    return std::clamp(in * out, 0.0f, 1.0f);
}

// A flame's colour by its age: hot and pale where it leaves the fire, orange in the middle, dark
// red at its tip, tinted by the system's colour.
Color flameColour(const Color& tint, float t, float fade) {
    const Color hot{1.0f, 0.9f, 0.6f, 1}, mid{1.0f, 0.48f, 0.1f, 1}, tip{0.6f, 0.1f, 0.03f, 1};
    // Both pieces meet at mid when t = 0.35, so the colour does not jump. At t = 0.175 it is
    // halfway from hot to mid, about (1, 0.69, 0.35).
    const Color ramp = t < 0.35f ? Color::lerpUnclamped(hot, mid, t / 0.35f)
                                 : Color::lerpUnclamped(mid, tip, (t - 0.35f) / 0.65f);
    // Red takes the tint in full, while green and blue keep at least 40 percent of the ramp. The
    // tint's own alpha plays no part.
    return Color{ramp.r * tint.r, ramp.g * (0.4f + 0.6f * tint.g), ramp.b * (0.4f + 0.6f * tint.b),
                 fade};
}

}  // namespace

EffectsRenderer::EffectsRenderer()
    : particles_(std::make_unique<ShaderProgram>(shaders::particleVertex, shaders::particleFragment,
                                                 "particles")),
      ribbons_(std::make_unique<ShaderProgram>(shaders::ribbonVertex, shaders::ribbonFragment,
                                               "ribbons")) {
    // Given its full size at once because fill writes through a raw pointer and never grows it.
    // The GPU buffer below gets the same size, so the upload in draw fits without reallocating.
    instances_.resize(ParticleField::kCapacity * kInstanceFloats);
    ribbonVertices_.reserve(6 * ParticleField::kTrailPoints);

    // Corners in triangle strip order. The fragment shader reads the same -1..1 range as
    // coordinates about the quad's middle.
    const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The attribute remembers the buffer bound at this call, so this must come before instanceVbo_
    // is bound.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
                 nullptr, GL_STREAM_DRAW);
    // A divisor of 1 moves these attributes on once per particle instead of once per corner. Their
    // pointers are left to drawInstances, as they depend on where the batch starts.
    for (GLuint a = 1; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    glGenVertexArrays(1, &ribbonVao_);
    glGenBuffers(1, &ribbonVbo_);
    glBindVertexArray(ribbonVao_);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo_);
    // Stride and offsets follow RibbonVertex; the locations and component counts must match the
    // ribbon vertex shader's inputs.
    const auto stride = static_cast<GLsizei>(sizeof(RibbonVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, furrow)));
    glBindVertexArray(0);
}

EffectsRenderer::~EffectsRenderer() {
    glDeleteBuffers(1, &ribbonVbo_);
    glDeleteVertexArrays(1, &ribbonVao_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &quadVao_);
}

void EffectsRenderer::clear() {
    field_.clear();
    play_.forget();
    lean_.forget();
}

void EffectsRenderer::simulate(Engine& engine, float dt) {
    const float realDt = engine.time().unscaledDeltaTime;
    // The field is stepped before play_ is handed it. Both get the scaled and the unscaled frame
    // time; the lean follows the scaled one alone.
    field_.simulate(engine, dt, realDt);
    play_.update(engine, field_, dt, realDt);
    lean_.update(engine, dt);

    const RenderSettings& rs = RenderSettings::of(engine);
    // 0 turns fog off in the shader; the enum's values shifted by one must line up with its modes:
    // 1 linear, 2 exponential, 3 exponential squared.
    fogMode_ = rs.fog ? 1 + static_cast<int>(rs.fogMode) : 0;
    fog_[0] = rs.fogDensity;
    fog_[1] = rs.fogStartDistance;
    fog_[2] = rs.fogEndDistance;
    fogColor_ = rs.fogColor;
    // Clouds take the light of the sky: white by day, grey-blue under a moon.
    Color light{0.0f, 0.0f, 0.0f, 1.0f};
    // With no light found the clouds are lit white. A light that is found but disabled or not
    // directional leaves the sun's share black, so the base and ambient terms alone remain.
    if (const Light* sun = engine.findObjectOfType<Light>()) {
        if (sun->enabled() && sun->lightType == LightType::Directional) {
            light = Color{sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                          sun->color.b * sun->intensity, 1.0f};
        }
    } else {
        light = Color::white();
    }
    const float k = rs.ambientIntensity * 1.2f;
    auto channel = [&](float sun, float ambient) {
        // Without sun, an ambient channel of 0.2 at intensity 1 gives 0.25 + 0.2 * 1.2 = 0.49. A
        // full sun reaches 1.0 by itself, and the clamp keeps ambient from pushing it higher.
        return std::clamp(0.25f + 0.75f * sun + ambient * k, 0.2f, 1.0f);
    };
    skyLight_ = Color{channel(light.r, rs.ambientLight.r), channel(light.g, rs.ambientLight.g),
                      channel(light.b, rs.ambientLight.b), 1.0f};
}

// Particles keep the field's order within a batch; nothing is sorted by depth. The three calls in
// draw select sets that do not overlap, so together they write each particle at most once.
int EffectsRenderer::fill(bool additive, bool cloudsOnly, bool skipClouds, std::size_t first) {
    float* out = instances_.data() + first * kInstanceFloats;
    const std::size_t room = ParticleField::kCapacity - first;
    std::size_t n = 0;
    for (const Particle& p : field_.particles()) {
        if (n >= room) break;
        if (addsLight(p.look) != additive) continue;
        const bool cloud = p.look == ParticleLook::Cloud;
        if ((cloudsOnly && !cloud) || (skipClouds && cloud)) continue;
        // The floor on life keeps a zero lifetime from dividing by zero; the clamp holds an
        // overdue particle at t = 1, where its fade is 0.
        const float t = std::clamp(p.age / std::max(1e-4f, p.life), 0.0f, 1.0f);
        const float fade = fadeOf(p, t);
        Color c = p.color;
        c.a *= fade;
        // A flame's colour is replaced outright, alpha included, so the multiplication above
        // counts for the other looks.
        if (p.look == ParticleLook::Flame) c = flameColour(p.color, t, fade);
        if (cloud) c = Color{c.r * skyLight_.r, c.g * skyLight_.g, c.b * skyLight_.b, c.a};
        // The order is the shader's aCentre, aColor and aShape, four floats each. Moving a value
        // here means changing the vertex shader and the offsets in drawInstances.
        const float v[kInstanceFloats] = {p.position.x, p.position.y,
                                          p.position.z, p.size,
                                          c.r,          c.g,
                                          c.b,          c.a,
                                          p.rotation,   static_cast<float>(p.look),
                                          p.seed,       t};
        std::copy_n(v, kInstanceFloats, out);
        out += kInstanceFloats;
        ++n;
    }
    return static_cast<int>(n);
}

// Relies on draw having put the particle program in use and bound quadVao_ and instanceVbo_, since
// the pointers set here attach to whatever is bound.
void EffectsRenderer::drawInstances(int first, int count, bool additive) {
    if (count <= 0) return;
    const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
    // In bytes: a batch starting at particle 10 begins at 10 * 12 * 4 = 480, so its colours
    // (attribute 2) start at 496.
    const std::size_t base = static_cast<std::size_t>(first) * kInstanceFloats * sizeof(float);
    // GLES has no base instance: the attributes start at the batch instead.
    for (GLuint a = 0; a < 3; ++a) {
        glVertexAttribPointer(1 + a, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + a * 4 * sizeof(float)));
    }
    glUniform1i(particles_->uniform("uAdditive"), additive ? 1 : 0);
    // GL_ONE keeps the scene behind at full strength and adds to it; the other factor covers it by
    // the particle's alpha.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
}

// Each pair of neighbouring trail points becomes a quad of two separate triangles, so many trails
// share one buffer and one draw call without being joined to each other.
void EffectsRenderer::drawRibbons(const ViewInfo& view) {
    ribbonVertices_.clear();
    field_.forEachTrail([&](const ParticleField::Trail& t) {
        const TrailRenderer& tr = *t.renderer;
        const std::size_t n = t.points.size();
        if (n < 2) return;
        const float life = std::max(0.01f, tr.time);
        Color tint = Color::white();
        if (tr.sharedMaterial) tint = tr.sharedMaterial->color;
        auto widthAt = [&](float age) {
            // Half the width, as it is laid off to both sides of the point. Going from 0.4 to 0
            // over 2 seconds, an age of 1 gives 0.1.
            return 0.5f *
                   (tr.startWidth + (tr.endWidth - tr.startWidth) * std::min(1.0f, age / life));
        };
        auto colourAt = [&](float age) {
            const float k = std::min(1.0f, age / life);
            const Color c = Color::lerpUnclamped(tr.startColor, tr.endColor, k);
            // The extra 1 - k takes the ribbon to nothing at the end of its life even when the end
            // colour is opaque.
            return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * (1.0f - k)};
        };
        // Worked soil lies flat whichever way it is seen; a plain ribbon turns to the eye.
        const bool flat = tr.furrows > 0;
        const float ridges = flat ? static_cast<float>(tr.furrows) : 0.0f;
        float along = 0.0f;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const ParticleField::TrailPoint& a = t.points[i];
            const ParticleField::TrailPoint& b = t.points[i + 1];
            const Vec3 dir = b.position - a.position;
            const float step = dir.length();
            // Points that nearly coincide give no direction to build a side from.
            if (step < 1e-5f) continue;
            Vec3 side = Vec3::cross(dir, flat ? Vec3::up() : view.eye - a.position);
            // The cross product vanishes when the segment points straight at the eye, or straight
            // up for a flat ribbon; normalizing it would be meaningless.
            if (side.length() < 1e-5f) continue;
            side = side.normalized();
            const float va = along, vb = along + step;
            // Length carries on from segment to segment so the clods run unbroken along the trail.
            // Skipped segments add nothing.
            along = vb;
            const Vec3 a0 = a.position - side * widthAt(a.age),
                       a1 = a.position + side * widthAt(a.age);
            const Vec3 b0 = b.position - side * widthAt(b.age),
                       b1 = b.position + side * widthAt(b.age);
            const Color ca = colourAt(a.age), cb = colourAt(b.age);
            // The first furrow value is 0 on one side and 1 on the other, which the shader
            // multiplies by the furrow count to find the ridges.
            const RibbonVertex v[6] = {
                {{a0.x, a0.y, a0.z}, {ca.r, ca.g, ca.b, ca.a}, {0, va, ridges}},
                {{a1.x, a1.y, a1.z}, {ca.r, ca.g, ca.b, ca.a}, {1, va, ridges}},
                {{b1.x, b1.y, b1.z}, {cb.r, cb.g, cb.b, cb.a}, {1, vb, ridges}},
                {{a0.x, a0.y, a0.z}, {ca.r, ca.g, ca.b, ca.a}, {0, va, ridges}},
                {{b1.x, b1.y, b1.z}, {cb.r, cb.g, cb.b, cb.a}, {1, vb, ridges}},
                {{b0.x, b0.y, b0.z}, {cb.r, cb.g, cb.b, cb.a}, {0, vb, ridges}},
            };
            ribbonVertices_.insert(ribbonVertices_.end(), std::begin(v), std::end(v));
        }
    });
    if (ribbonVertices_.empty() || !ribbons_->valid()) return;
    ribbons_->use();
    glUniformMatrix4fv(ribbons_->uniform("uViewProj"), 1, GL_FALSE, view.viewProjection.m);
    glBindVertexArray(ribbonVao_);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo_);
    const std::size_t bytes = ribbonVertices_.size() * sizeof(RibbonVertex);
    // Grows at least twofold so that a lengthening trail does not reallocate every frame: from
    // 1000 bytes, a need of 1200 gives 2000, and a need of 3000 gives 3000. The buffer is never
    // shrunk here.
    if (bytes > ribbonCapacity_) {
        ribbonCapacity_ = std::max(bytes, ribbonCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ribbonCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), ribbonVertices_.data());
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ribbonVertices_.size()));
}

void EffectsRenderer::draw(const ViewInfo& view) {
    // A trail with a single point has no segment, the same limit drawRibbons uses. When nothing is
    // left to draw, the GL state is not touched.
    const bool anyTrail = [&] {
        bool any = false;
        field_.forEachTrail(
            [&](const ParticleField::Trail& t) { any = any || t.points.size() > 1; });
        return any;
    }();
    if (field_.particles().empty() && !anyTrail) return;
    glEnable(GL_BLEND);
    // Translucent pieces must not write depth, or a near puff would cut holes in those drawn after
    // it.
    glDepthMask(GL_FALSE);
    // A ribbon's winding depends on its direction and the eye, so either face may be towards the
    // viewer.
    glDisable(GL_CULL_FACE);
    drawRibbons(view);
    if (particles_->valid() && !field_.particles().empty()) {
        // Far clouds first, then the puffs and flakes over them, then the light of the fires.
        const int clouds = fill(false, true, false, 0);
        const int blended = fill(false, false, true, static_cast<std::size_t>(clouds));
        const int glowing = fill(true, false, false, static_cast<std::size_t>(clouds + blended));
        // With 5 clouds, 20 blended and 10 glowing particles, the batches start at 0, 5 and 25 and
        // the upload covers 35.
        const int total = clouds + blended + glowing;
        particles_->use();
        glUniformMatrix4fv(particles_->uniform("uViewProj"), 1, GL_FALSE, view.viewProjection.m);
        glUniform3f(particles_->uniform("uRight"), view.right.x, view.right.y, view.right.z);
        glUniform3f(particles_->uniform("uUp"), view.up.x, view.up.y, view.up.z);
        glUniform3f(particles_->uniform("uEye"), view.eye.x, view.eye.y, view.eye.z);
        glUniform1i(particles_->uniform("uFogMode"), fogMode_);
        glUniform4f(particles_->uniform("uFog"), fog_[0], fog_[1], fog_[2], fog_[3]);
        glUniform3f(particles_->uniform("uFogColor"), fogColor_.r, fogColor_.g, fogColor_.b);
        glBindVertexArray(quadVao_);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferSubData(GL_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(static_cast<std::size_t>(total) * kInstanceFloats *
                                                sizeof(float)),
                        instances_.data());
        // Clouds and the other blended particles share one call; instances are drawn in buffer
        // order, which keeps the clouds underneath.
        drawInstances(0, clouds + blended, false);
        drawInstances(clouds + blended, glowing, true);
    }
    // Depth writes have to come back on: the mask also blocks clearing the depth buffer.
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace lv
