#include "client/EffectsRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "client/Gl.h"
#include "client/SceneShaders.h"
#include "client/ShaderProgram.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace lv {

namespace {

constexpr float kTrailMinStep = 0.05f;

Color scaled(Color c, float k, float alpha) {
    return {c.r * k, c.g * k, c.b * k, c.a * alpha};
}

}  // namespace

EffectsRenderer::EffectsRenderer()
    : shader_(std::make_unique<ShaderProgram>(shaders::effectVertex, shaders::effectFragment,
                                              "effects")) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

EffectsRenderer::~EffectsRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

float EffectsRenderer::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void EffectsRenderer::clear() {
    emitters_.clear();
    trails_.clear();
}

std::size_t EffectsRenderer::liveParticles() const {
    std::size_t n = 0;
    for (const auto& [ps, e] : emitters_) n += e.particles.size();
    return n;
}

void EffectsRenderer::simulate(Engine& engine, float dt) {
    ++frame_;
    systemList_.clear();
    engine.findObjectsOfType<ParticleSystem>(systemList_);
    for (ParticleSystem* ps : systemList_) {
        Emitter& e = emitters_[ps];
        // A new component at a dead one's address starts clean.
        if (e.owner != ps->gameObject().handle()) {
            e = Emitter{};
            e.owner = ps->gameObject().handle();
            e.clearCount = ps->clearCount();
        }
        e.seen = frame_;
        if (e.clearCount != ps->clearCount()) {
            e.particles.clear();
            e.clearCount = ps->clearCount();
        }
        if (!ps->isPaused()) step(*ps, e, dt);
    }
    // Systems gone (destroyed or deactivated) take their particles with them.
    std::erase_if(emitters_, [&](const auto& kv) { return kv.second.seen != frame_; });

    trailList_.clear();
    engine.findObjectsOfType<TrailRenderer>(trailList_);
    for (TrailRenderer* tr : trailList_) {
        if (!tr->enabled()) continue;
        Trail& t = trails_[tr];
        if (t.owner != tr->gameObject().handle()) {
            t = Trail{};
            t.owner = tr->gameObject().handle();
            t.clearCount = tr->clearCount();
        }
        t.seen = frame_;
        if (t.clearCount != tr->clearCount()) {
            t.points.clear();
            t.clearCount = tr->clearCount();
        }
        step(*tr, t, dt);
    }
    std::erase_if(trails_, [&](const auto& kv) { return kv.second.seen != frame_; });
}

void EffectsRenderer::step(ParticleSystem& ps, Emitter& e, float dt) {
    const Transform& tf = ps.transform();
    const Vec3 origin = tf.position();
    for (auto& p : e.particles) {
        p.age += dt;
        p.velocity.y -= p.gravity * dt;
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
        p.size += p.growth * dt;
    }
    std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });
    if (!ps.isPlaying() || !ps.enabled()) return;
    const int cap = std::max(0, ps.maxParticles);
    if (ps.kind == ParticleKind::Fireworks) {
        // Bursts rather than a stream: the rate says how many sparks a second on average.
        e.burstTimer -= dt;
        if (e.burstTimer <= 0.0f) {
            e.burstTimer = random(0.6f, 1.4f);
            const Vec3 centre = origin + Vec3{random(-4, 4), random(6, 14), random(-4, 4)};
            const Color hue{random(0.3f, 1.0f), random(0.3f, 1.0f), random(0.3f, 1.0f), 1.0f};
            const int sparks = std::clamp(static_cast<int>(ps.emissionRate), 12, 120);
            for (int i = 0; i < sparks && static_cast<int>(e.particles.size()) < cap; ++i) {
                Vec3 d{random(-1, 1), random(-1, 1), random(-1, 1)};
                if (d.length() < 0.01f) d = Vec3::up();
                Particle p;
                p.position = centre;
                p.velocity = d.normalized() * ps.startSpeed * random(0.6f, 1.0f);
                p.life = ps.startLifetime * random(0.5f, 1.0f);
                p.size = ps.startSize * 0.4f;
                p.color = {hue.r * ps.startColor.r, hue.g * ps.startColor.g,
                           hue.b * ps.startColor.b, ps.startColor.a};
                p.gravity = 3.0f;
                p.drag = 0.8f;
                p.additive = true;
                e.particles.push_back(p);
            }
        }
        return;
    }
    e.carry += std::max(0.0f, ps.emissionRate) * dt;
    while (e.carry >= 1.0f) {
        e.carry -= 1.0f;
        if (static_cast<int>(e.particles.size()) >= cap) {
            e.carry = 0.0f;
            break;
        }
        spawn(ps, e, origin, tf.forward(), tf.up());
    }
}

void EffectsRenderer::spawn(ParticleSystem& ps, Emitter& e, Vec3 origin, Vec3 forward, Vec3 up) {
    Particle p;
    p.position = origin + Vec3{random(-0.1f, 0.1f), random(-0.1f, 0.1f), random(-0.1f, 0.1f)};
    p.life = std::max(0.05f, ps.startLifetime * random(0.7f, 1.0f));
    p.size = ps.startSize;
    p.color = ps.startColor;
    const Vec3 jitter{random(-1, 1), random(-1, 1), random(-1, 1)};
    switch (ps.kind) {
        case ParticleKind::Smoke:
            p.velocity = (up + jitter * 0.3f) * (ps.startSpeed * 0.3f);
            p.growth = ps.startSize * 0.8f;
            p.drag = 0.5f;
            break;
        case ParticleKind::Fire:
            p.velocity = (Vec3::up() + jitter * 0.25f) * (ps.startSpeed * 0.5f);
            p.growth = -ps.startSize * 0.5f / p.life;
            p.color = ps.startColor;
            p.additive = true;
            p.flame = true;
            break;
        case ParticleKind::Spray:
            p.velocity = (forward + jitter * 0.2f) * ps.startSpeed;
            p.gravity = 4.9f;
            p.growth = ps.startSize * 0.5f;
            break;
        case ParticleKind::Water:
            p.velocity = (forward + jitter * 0.12f) * ps.startSpeed;
            p.gravity = 9.81f;
            break;
        case ParticleKind::Dust:
            p.velocity =
                Vec3{jitter.x, std::fabs(jitter.y) * 0.5f, jitter.z} * (ps.startSpeed * 0.2f);
            p.growth = ps.startSize * 0.6f;
            p.drag = 1.0f;
            break;
        case ParticleKind::Fireworks:
            break;
    }
    e.particles.push_back(p);
}

void EffectsRenderer::step(TrailRenderer& tr, Trail& t, float dt) {
    for (auto& p : t.points) p.age += dt;
    const float life = std::max(0.01f, tr.time);
    std::erase_if(t.points, [life](const TrailPoint& p) { return p.age > life; });
    if (!tr.emitting) return;
    const Vec3 at = tr.transform().position();
    if (t.points.empty() || Vec3::distance(t.points.back().position, at) >= kTrailMinStep) {
        t.points.push_back({at, 0.0f});
    }
}

void EffectsRenderer::flush(std::vector<Vertex>& vertices, bool round, bool additive,
                            const ViewInfo& view) {
    if (vertices.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > capacity_) {
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glUniform1i(shader_->uniform("uRound"), round ? 1 : 0);
    glUniformMatrix4fv(shader_->uniform("uViewProj"), 1, GL_FALSE, view.viewProjection.m);
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void EffectsRenderer::draw(const ViewInfo& view) {
    if (!shader_->valid()) return;
    alpha_.clear();
    additive_.clear();
    ribbons_.clear();
    auto quad = [](std::vector<Vertex>& out, Vec3 c, Vec3 r, Vec3 u, const Color& col) {
        const Vec3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) {
            out.push_back({{corners[k].x, corners[k].y, corners[k].z},
                           {col.r, col.g, col.b, col.a},
                           {uvs[k][0], uvs[k][1]}});
        }
    };
    for (const auto& [ps, e] : emitters_) {
        for (const auto& p : e.particles) {
            const float t = p.age / p.life;
            // Fade in quickly and out slowly, so particles neither pop in nor vanish.
            const float fade = std::min(1.0f, t * 8.0f) * (1.0f - t);
            const float half = std::max(0.01f, p.size) * 0.5f;
            Color c = scaled(p.color, p.additive ? fade : 1.0f, p.additive ? 1.0f : fade);
            if (p.flame) {
                // A flame's tongue: hot and pale where it leaves the fire, orange in the middle,
                // dark red at its tip, tinted by the system's colour.
                const Color hot{1.0f, 0.92f, 0.62f, 1}, mid{1.0f, 0.5f, 0.12f, 1},
                    tip{0.55f, 0.09f, 0.03f, 1};
                const Color ramp = t < 0.35f ? Color::lerpUnclamped(hot, mid, t / 0.35f)
                                             : Color::lerpUnclamped(mid, tip, (t - 0.35f) / 0.65f);
                const float k = fade * 0.8f;
                c = Color{ramp.r * p.color.r * k, ramp.g * (0.4f + 0.6f * p.color.g) * k,
                          ramp.b * (0.4f + 0.6f * p.color.b) * k, 1.0f};
            }
            quad(p.additive ? additive_ : alpha_, p.position, view.right * half, view.up * half, c);
        }
    }
    for (const auto& entry : trails_) {
        // Named, not a structured binding: the lambdas below capture it, which clang 14 refuses.
        const auto& tr = entry.first;
        const auto& t = entry.second;
        const std::size_t n = t.points.size();
        if (n < 2) continue;
        const float life = std::max(0.01f, tr->time);
        Color tint = Color::white();
        if (tr->sharedMaterial) tint = tr->sharedMaterial->color;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const TrailPoint& a = t.points[i];
            const TrailPoint& b = t.points[i + 1];
            Vec3 dir = b.position - a.position;
            if (dir.length() < 1e-5f) continue;
            Vec3 side = Vec3::cross(dir, view.eye - a.position);
            if (side.length() < 1e-5f) continue;
            side = side.normalized();
            auto widthAt = [&](float age) {
                return 0.5f * (tr->startWidth +
                               (tr->endWidth - tr->startWidth) * std::min(1.0f, age / life));
            };
            auto colourAt = [&](float age) {
                const float k = std::min(1.0f, age / life);
                Color c = Color::lerpUnclamped(tr->startColor, tr->endColor, k);
                return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * (1.0f - k)};
            };
            const Vec3 a0 = a.position - side * widthAt(a.age),
                       a1 = a.position + side * widthAt(a.age);
            const Vec3 b0 = b.position - side * widthAt(b.age),
                       b1 = b.position + side * widthAt(b.age);
            const Color ca = colourAt(a.age), cb = colourAt(b.age);
            const Vertex v[6] = {
                {{a0.x, a0.y, a0.z}, {ca.r, ca.g, ca.b, ca.a}, {0, 0}},
                {{a1.x, a1.y, a1.z}, {ca.r, ca.g, ca.b, ca.a}, {0, 1}},
                {{b1.x, b1.y, b1.z}, {cb.r, cb.g, cb.b, cb.a}, {1, 1}},
                {{a0.x, a0.y, a0.z}, {ca.r, ca.g, ca.b, ca.a}, {0, 0}},
                {{b1.x, b1.y, b1.z}, {cb.r, cb.g, cb.b, cb.a}, {1, 1}},
                {{b0.x, b0.y, b0.z}, {cb.r, cb.g, cb.b, cb.a}, {1, 0}},
            };
            ribbons_.insert(ribbons_.end(), std::begin(v), std::end(v));
        }
    }
    if (alpha_.empty() && additive_.empty() && ribbons_.empty()) return;
    shader_->use();
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    flush(ribbons_, false, false, view);
    flush(alpha_, true, false, view);
    flush(additive_, true, true, view);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace lv
