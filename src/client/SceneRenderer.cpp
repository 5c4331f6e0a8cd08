#include "client/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "client/EffectsRenderer.h"
#include "client/Frustum.h"
#include "client/Gl.h"
#include "client/GpuMesh.h"
#include "client/SceneShaders.h"
#include "client/ShaderProgram.h"
#include "client/SkyLook.h"
#include "client/TextureLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace lv {

namespace {

// Orthographic projection of view space (looking along +z) into GL clip space.
Mat4 ortho(float halfWidth, float nearPlane, float farPlane) {
    Mat4 m;
    m.m[0] = 1.0f / halfWidth;
    m.m[5] = 1.0f / halfWidth;
    m.m[10] = 2.0f / (farPlane - nearPlane);
    m.m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return m;
}

// Radius (metres) past which an object counts as part of the land rather than on it.
constexpr float kVast = 60.0f;
// Lean shading keeps an object's finest mesh only at this many times the usual size on screen.
constexpr float kLeanFinestNeeds = 2.5f;

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// The shader's sRGB to linear curve, for values the same over the whole frame.
Vec3 toLinear(Vec3 c) {
    auto f = [](float x) { return std::pow(std::max(x, 0.0f), 2.2f); };
    return {f(c.x), f(c.y), f(c.z)};
}

const Material& defaultMaterial() {
    static const Material m("Default-Material", Color{0.8f, 0.8f, 0.8f, 1.0f});
    return m;
}

}  // namespace

SceneRenderer::SceneRenderer(TextureLibrary& textures, EffectsRenderer& effects)
    : textures_(textures), effects_(effects) {
    // The plain build now, so a shader that does not compile shows in the log at the start.
    lit_.get(LitVariant{});
    depth_ = std::make_unique<ShaderProgram>(shaders::depthVertex, shaders::depthFragment, "depth");
    sky_ = std::make_unique<ShaderProgram>(shaders::skyVertex, shaders::skyFragment, "sky");
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    // Unsigned integers: the one type GLES 3 (and so WebGL 2) takes for a 24-bit depth texture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, std::max(shadowSize_, 1),
                 std::max(shadowSize_, 1), 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    // Without shadows the map is one texel at the far plane: everything is in the sun.
    if (shadowSize_ == 0) glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceVbo_);
}

SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTex_);
}

void SceneRenderer::collect(Engine& engine) {
    renderers_.clear();
    items_.clear();
    engine.findObjectsOfType<MeshRenderer>(renderers_);
    for (MeshRenderer* r : renderers_) {
        if (!r->enabled() || (r->mesh == MeshKind::None && !r->drawsModel())) continue;
        const MeshLods* lods = library_.lodsOf(*r);
        const GpuMesh* mesh = lods ? lods->full() : nullptr;
        if (!mesh) continue;
        const Transform& t = r->transform();
        const Vec3 scale = t.lossyScale();
        Item item;
        item.renderer = r;
        item.lods = lods;
        item.mesh = mesh;
        item.hidden = false;
        item.distance = 0.0f;
        // The player's machine's body leans into turns and under braking, as drawn only.
        item.model = effects_.lean().apply(*r, Mat4::trs(t.position(), t.rotation(), scale));
        item.centre = item.model.position();
        const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        item.radius = mesh->boundingRadius() * s;
        const Material& m = r->sharedMaterial ? *r->sharedMaterial : defaultMaterial();
        item.transparent = m.color.a < 0.999f;
        items_.push_back(item);
    }
}

void SceneRenderer::setLeanShading(bool lean) {
    if (lean == lean_) return;
    lean_ = lean;
    textures_.blendMipmaps(!lean);
    lod_.setFinestNeeds(lean ? kLeanFinestNeeds : 1.0f);
}

void SceneRenderer::draw(Engine& engine, int width, int height) {
    drawn_ = culled_ = drawCalls_ = 0;
    triangles_ = 0;
    sinceFlush_ = 0;
    prepareSeconds_ = 0.0;
    if (width <= 0 || height <= 0) return;
    const auto gathered = std::chrono::steady_clock::now();
    collect(engine);
    prepareSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - gathered).count();
    refreshSky(engine);

    // Sun: the first directional light, else the sky's own sun (a faint moon at night).
    lights_.clear();
    engine.findObjectsOfType<Light>(lights_);
    Vec3 toLight = skyLook_.toSun.normalized();
    Vec3 lightColor = skyLook_.light;
    for (Light* l : lights_) {
        if (!l->enabled() || l->lightType != LightType::Directional) continue;
        toLight = l->transform().forward() * -1.0f;
        lightColor = rgb(l->color) * l->intensity;
        break;
    }

    cameras_.clear();
    engine.findObjectsOfType<Camera>(cameras_);
    std::erase_if(cameras_, [](Camera* c) { return !c->enabled(); });
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // The meshes' outward faces turn clockwise on screen: the world is left-handed.
    glFrontFace(GL_CW);
    glViewport(0, 0, width, height);
    glClearColor(0.19f, 0.30f, 0.47f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Each view clears and draws only inside its viewport: the scissor keeps a minimap's clear
    // off the view under it.
    int viewIndex = 0;
    auto render = [&](const ViewInfo& view, const int vp[4], CameraClear clear, Color background) {
        chooseLevels(view, viewIndex++,
                     view.projection.m[5] * static_cast<float>(vp[3]) * 0.5f * pixelScale_);
        if (shadows_ > 0) shadowPass(view, toLight);
        glViewport(vp[0], vp[1], vp[2], vp[3]);
        glScissor(vp[0], vp[1], vp[2], vp[3]);
        glEnable(GL_SCISSOR_TEST);
        if (clear == CameraClear::SolidColor) {
            glClearColor(background.r, background.g, background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        // The far land fades into what is behind it: the sky's haze, or the plain background.
        haze_ = clear == CameraClear::SolidColor ? rgb(background) : skyLook_.haze;
        local_.gather(lights_, Frustum(view.viewProjection), view.eye);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        drawItems(engine, view, toLight, lightColor, false);
        // The sky after the opaque things, at the far plane: only the pixels left are shaded.
        if (clear == CameraClear::Skybox) drawSky(engine, view, toLight);
        drawItems(engine, view, toLight, lightColor, true);
        effects_.draw(view);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
    };

    auto viewOf = [&](const Transform& t, float fov, float aspect, float nearPlane,
                      float farPlane) {
        ViewInfo v;
        v.eye = t.position();
        const Quat q = t.rotation();
        v.forward = q * Vec3::forward();
        v.right = q * Vec3::right();
        v.up = q * Vec3::up();
        v.view = Mat4::trs(v.eye, q, Vec3::one()).inverseAffine();
        v.projection = Mat4::perspective(fov, aspect, nearPlane, farPlane);
        v.viewProjection = v.projection * v.view;
        v.farPlane = farPlane;
        return v;
    };

    if (cameras_.empty()) {
        // A scene without a camera still shows its objects, from above and behind the origin.
        ViewInfo v;
        v.eye = Vec3{0, 12, -18};
        v.view = Mat4::lookAt(v.eye, Vec3::zero());
        const Quat q = Quat::lookRotation(Vec3::zero() - v.eye);
        v.forward = q * Vec3::forward();
        v.right = q * Vec3::right();
        v.up = q * Vec3::up();
        v.projection = Mat4::perspective(
            60.0f, static_cast<float>(width) / static_cast<float>(height), 0.3f, 1000.0f);
        v.viewProjection = v.projection * v.view;
        v.farPlane = 1000.0f;
        const int whole[4] = {0, 0, width, height};
        render(v, whole, CameraClear::Skybox, Color::black());
    } else {
        for (Camera* cam : cameras_) {
            int vp[4];
            if (!viewportOf(*cam, width, height, vp)) continue;
            const float nearPlane = std::max(0.01f, cam->nearClipPlane);
            const float farPlane = std::max(nearPlane + 0.1f, cam->farClipPlane);
            const float aspect = static_cast<float>(vp[2]) / static_cast<float>(vp[3]);
            const ViewInfo v = viewOf(cam->transform(), std::clamp(cam->fieldOfView, 1.0f, 179.0f),
                                      aspect, nearPlane, farPlane);
            render(v, vp, cam->clearFlags, cam->backgroundColor);
        }
    }
    glFrontFace(GL_CCW);
}

void SceneRenderer::chooseLevels(const ViewInfo& view, int viewIndex, float pixelsPerMetre) {
    const auto started = std::chrono::steady_clock::now();
    for (Item& item : items_) {
        const float distance = std::max((item.centre - view.eye).length(), 0.01f);
        item.distance = distance;
        // Renderers are at least 8-byte aligned: the low bits tell the views apart.
        const auto key = reinterpret_cast<std::uintptr_t>(item.renderer) |
                         static_cast<std::uintptr_t>(viewIndex & 7);
        const int level = lod_.choose(key, item.radius * pixelsPerMetre / distance);
        item.hidden = level == LodSelector::kHidden;
        if (!item.hidden) item.mesh = item.lods->level[static_cast<std::size_t>(level)];
    }
    prepareSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

bool SceneRenderer::viewportOf(const Camera& camera, int width, int height, int out[4]) {
    // Fractions of the window, cut to it; a rectangle reaching past an edge loses that part.
    const Rect& r = camera.rect;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float x0 = std::clamp(r.x, 0.0f, 1.0f) * w,
                x1 = std::clamp(r.x + r.width, 0.0f, 1.0f) * w;
    const float y0 = std::clamp(r.y, 0.0f, 1.0f) * h,
                y1 = std::clamp(r.y + r.height, 0.0f, 1.0f) * h;
    out[0] = static_cast<int>(std::lround(x0));
    out[1] = static_cast<int>(std::lround(y0));
    out[2] = static_cast<int>(std::lround(x1)) - out[0];
    out[3] = static_cast<int>(std::lround(y1)) - out[1];
    return out[2] > 0 && out[3] > 0;
}

void SceneRenderer::refreshSky(Engine& engine) {
    const RenderSettings& rs = RenderSettings::of(engine);
    // Worked out again only when the scene's sky changes: it reads names.
    if (rs.skybox.get() != skyMaterial_ || (rs.skybox && !(rs.skybox->color == skyColor_)) ||
        !skyKnown_) {
        skyMaterial_ = rs.skybox.get();
        if (rs.skybox) skyColor_ = rs.skybox->color;
        skyLook_ = SkyLook::forMaterial(rs.skybox.get());
        skyKnown_ = true;
    }
}

void SceneRenderer::shadowPass(const ViewInfo& view, Vec3 toLight) {
    // The shadowed box follows what the camera looks at, so fields far off are simply unshadowed.
    const float half = 45.0f;
    const Vec3 centre = view.eye + view.forward * (half * 0.8f);
    const Vec3 up = std::fabs(toLight.y) > 0.99f ? Vec3::forward() : Vec3::up();
    const Mat4 lightView = Mat4::lookAt(centre + toLight * 150.0f, centre, up);
    lightViewProj_ = ortho(half, 1.0f, 300.0f) * lightView;
    const Frustum frustum(lightViewProj_);
    const Frustum seen(view.viewProjection);

    // Back to where the scene draws afterwards: the window, or a scaled target (SceneTarget).
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (depth_->valid()) {
        depth_->use();
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        glUniformMatrix4fv(depth_->uniform("uLightViewProj"), 1, GL_FALSE, lightViewProj_.m);
        order_.clear();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (!item.renderer->castShadows || item.transparent || item.hidden) continue;
            // The ground and other vast things only shadow what is under them: nothing seen.
            if (item.radius > kVast) continue;
            if (!frustum.intersectsSphere(item.centre, item.radius)) continue;
            // Casters whose shadow cannot reach the view, however long it is.
            if (!seen.mayShadowInto(item.centre, item.radius, toLight)) continue;
            order_.push_back(static_cast<int>(i));
        }
        batches(false, [&](std::size_t first, std::size_t end) {
            const GpuMesh& mesh = *items_[static_cast<std::size_t>(order_[first])].mesh;
            mesh.drawInstanced(instanceVbo_, static_cast<int>(first),
                               static_cast<int>(end - first));
            ++drawCalls_;
            triangles_ += static_cast<long>(mesh.triangles()) * static_cast<long>(end - first);
        });
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void SceneRenderer::drawSky(Engine& engine, const ViewInfo& view, Vec3 toLight) {
    if (!sky_->valid()) return;
    const RenderSettings& rs = RenderSettings::of(engine);
    const SkyLook& look = skyLook_;
    Vec3 zenith = look.zenith, horizon = look.horizon, ground = look.ground;
    // The fog swallows the horizon too, or the land would end at a hard line.
    if (rs.fog) {
        const Vec3 fog{rs.fogColor.r, rs.fogColor.g, rs.fogColor.b};
        horizon = horizon * 0.3f + fog * 0.7f;
        ground = fog;
    }
    const Mat4 inv = view.viewProjection.inverse();
    sky_->use();
    glUniformMatrix4fv(sky_->uniform("uInvViewProj"), 1, GL_FALSE, inv.m);
    glUniform3f(sky_->uniform("uZenith"), zenith.x, zenith.y, zenith.z);
    glUniform3f(sky_->uniform("uHorizon"), horizon.x, horizon.y, horizon.z);
    glUniform3f(sky_->uniform("uGround"), ground.x, ground.y, ground.z);
    glUniform3f(sky_->uniform("uToSun"), toLight.x, toLight.y, toLight.z);
    glUniform1f(sky_->uniform("uSunStrength"), look.sun);
    glUniform1f(sky_->uniform("uClouds"), look.clouds);
    glUniform1f(sky_->uniform("uStars"), look.stars);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

int SceneRenderer::surfaceOf(const Item& item, const Material& material) {
    switch (textures_.surfaceOf(material.mainTexture)) {
        case TextureLibrary::Surface::Water:
            return 4;
        case TextureLibrary::Surface::Land:
            return 1;
        case TextureLibrary::Surface::Rows:
            return 2;
        case TextureLibrary::Surface::Plain:
            break;
    }
    if (!material.mainTexture.empty() || material.color.a < 0.999f) return 0;
    // An untextured flat stretch of some size lying level is ground too: a meadow, a yard.
    const bool flat = item.mesh == library_.primitive(MeshKind::Plane) ||
                      item.mesh == library_.primitive(MeshKind::Box);
    if (!flat) return 0;
    const float* m = item.model.m;
    const float sx = std::hypot(m[0], m[1], m[2]), sy = std::hypot(m[4], m[5], m[6]),
                sz = std::hypot(m[8], m[9], m[10]);
    const bool level = std::fabs(m[5]) > 0.95f * sy;
    return level && sx >= 4.0f && sz >= 4.0f && sy < 0.25f * std::min(sx, sz) ? 3 : 0;
}

const Material& SceneRenderer::materialOf(const Item& item) const {
    return item.renderer->sharedMaterial ? *item.renderer->sharedMaterial : defaultMaterial();
}

template <class DrawBatch>
void SceneRenderer::batches(bool byMaterial, DrawBatch&& drawBatch) {
    if (order_.empty()) return;
    const auto started = std::chrono::steady_clock::now();
    auto key = [this, byMaterial](int i) {
        const Item& it = items_[static_cast<std::size_t>(i)];
        const void* material = byMaterial ? static_cast<const void*>(&materialOf(it)) : nullptr;
        const bool receive = byMaterial && it.renderer->receiveShadows;
        return std::tuple{static_cast<const void*>(it.mesh), material, receive};
    };
    if (byMaterial) {
        // Near to far inside a batch: what is hidden behind the first drawn is not shaded.
        std::sort(order_.begin(), order_.end(), [&](int a, int b) {
            const auto ka = key(a), kb = key(b);
            if (ka != kb) return ka < kb;
            return items_[static_cast<std::size_t>(a)].distance <
                   items_[static_cast<std::size_t>(b)].distance;
        });
    } else {
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            return items_[static_cast<std::size_t>(a)].mesh <
                   items_[static_cast<std::size_t>(b)].mesh;
        });
    }
    instanceData_.resize(order_.size() * 16);
    for (std::size_t k = 0; k < order_.size(); ++k) {
        std::copy_n(items_[static_cast<std::size_t>(order_[k])].model.m, 16,
                    &instanceData_[k * 16]);
    }
    prepareSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
    batchList_.clear();
    std::size_t first = 0;
    for (std::size_t k = 1; k <= order_.size(); ++k) {
        if (k == order_.size() || key(order_[k]) != key(order_[first])) {
            const Item& lead = items_[static_cast<std::size_t>(order_[first])];
            // The ground and other vast things last: by then most of their pixels are behind
            // something already drawn, and the depth test skips them.
            const float nearest =
                lead.radius > kVast ? kVast * 1e3f + lead.distance : lead.distance;
            batchList_.push_back({first, k, nearest});
            first = k;
        }
    }
    if (byMaterial) {
        std::stable_sort(batchList_.begin(), batchList_.end(),
                         [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
    }
    for (const Batch& b : batchList_) drawBatch(b.first, b.end);
}

void SceneRenderer::drawItems(Engine& engine, const ViewInfo& view, Vec3 toLight, Vec3 lightColor,
                              bool transparent) {
    const Frustum frustum(view.viewProjection);
    const RenderSettings& rs = RenderSettings::of(engine);
    // What every build of the lit shader gets once in the pass, the first time it is used.
    // The sun's and the sky's light are the same for every pixel, so converted to linear light
    // here rather than in the shader.
    const Vec3 light = toLinear(lightColor);
    const Vec3 ambient = toLinear(Vec3::scale(rgb(rs.ambientLight), skyLook_.ambientTint) *
                                  (rs.ambientIntensity * 1.6f * skyLook_.ambient));
    int fogMode = 0;
    float fog[4] = {};
    Vec3 fogColor;
    if (rs.fog) {
        fogMode = 1 + static_cast<int>(rs.fogMode);
        fog[0] = rs.fogDensity, fog[1] = rs.fogStartDistance, fog[2] = rs.fogEndDistance;
        fogColor = rgb(rs.fogColor);
    } else {
        // A scene without fog of its own still has air: a light haze that takes nearly all of
        // the land by the sky's haze distance (or the camera's far plane, if nearer), so the
        // far hills melt into the sky instead of ending at a line.
        const float far = view.farPlane > 0.0f ? view.farPlane : skyLook_.hazeDistance;
        const float reach = std::max(1.0f, std::min(skyLook_.hazeDistance, far));
        fogMode = 3;
        fog[0] = 1.9f / reach, fog[2] = reach;
        fogColor = haze_;
    }
    const float time = static_cast<float>(std::fmod(engine.time().time, 3600.0));
    ++litPass_;
    auto useProgram = [&](LitProgram& p) {
        p.program.use();
        local_.beginPass(p.lights);
        if (p.pass == litPass_) return;
        p.pass = litPass_;
        glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, view.viewProjection.m);
        glUniformMatrix4fv(p.uLightViewProj, 1, GL_FALSE, lightViewProj_.m);
        glUniform3f(p.uToLight, toLight.x, toLight.y, toLight.z);
        glUniform3f(p.uLightColor, lightColor.x, lightColor.y, lightColor.z);
        glUniform3f(p.uLightLinear, light.x, light.y, light.z);
        glUniform3f(p.uAmbient, ambient.x, ambient.y, ambient.z);
        glUniform3f(p.uCameraPos, view.eye.x, view.eye.y, view.eye.z);
        glUniform4f(p.uFog, fog[0], fog[1], fog[2], fog[3]);
        glUniform3f(p.uFogColor, fogColor.x, fogColor.y, fogColor.z);
        glUniform3f(p.uSkyZenith, skyLook_.zenith.x, skyLook_.zenith.y, skyLook_.zenith.z);
        glUniform3f(p.uSkyHorizon, skyLook_.horizon.x, skyLook_.horizon.y, skyLook_.horizon.z);
        glUniform1f(p.uTime, time);
        glUniform1i(p.uTexture, 0);
        glUniform1i(p.uShadow, 1);
        glUniform1i(p.uVariation, 2);
    };
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, textures_.variation());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glActiveTexture(GL_TEXTURE0);
    // Planes and open shapes are seen from both sides; the shader flips the normal.
    glDisable(GL_CULL_FACE);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    unsigned boundTexture = 0;
    LitProgram* current = nullptr;
    order_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.transparent != transparent) continue;
        if (item.hidden || !frustum.intersectsSphere(item.centre, item.radius)) {
            if (!transparent) ++culled_;
            continue;
        }
        order_.push_back(static_cast<int>(i));
    }
    // Glass and mist are drawn in the scene's order; the opaque rest by mesh and material.
    batches(!transparent, [&](std::size_t first, std::size_t end) {
        const Item& lead = items_[static_cast<std::size_t>(order_[first])];
        const Material& m = materialOf(lead);
        // The local lights of the batch's whole extent.
        Vec3 lo = lead.centre, hi = lead.centre;
        float reach = lead.radius;
        for (std::size_t k = first; k < end; ++k) {
            const Item& it = items_[static_cast<std::size_t>(order_[k])];
            lo = Vec3{std::min(lo.x, it.centre.x), std::min(lo.y, it.centre.y),
                      std::min(lo.z, it.centre.z)};
            hi = Vec3{std::max(hi.x, it.centre.x), std::max(hi.y, it.centre.y),
                      std::max(hi.z, it.centre.z)};
            reach = std::max(reach, it.radius);
        }
        const int lights = local_.choose((lo + hi) * 0.5f, (hi - lo).length() * 0.5f + reach);
        LitVariant variant;
        variant.surface = surfaceOf(lead, m);
        variant.shadows = lead.renderer->receiveShadows ? shadows_ : 0;
        variant.localLights = lights > 0;
        variant.fog = fogMode;
        variant.lean = lean_;
        LitProgram* program = lit_.get(variant);
        if (!program) return;
        if (program != current) {
            useProgram(*program);
            current = program;
        }
        if (variant.localLights) local_.sendChosen();
        const unsigned tex = textures_.get(m.mainTexture);
        if (tex != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, tex);
            boundTexture = tex;
        }
        glUniform4f(program->uColor, m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform4f(program->uTexST, m.mainTextureScale.x, m.mainTextureScale.y,
                    m.mainTextureOffset.x, m.mainTextureOffset.y);
        lead.mesh->drawInstanced(instanceVbo_, static_cast<int>(first),
                                 static_cast<int>(end - first));
        const long drawnTriangles =
            static_cast<long>(lead.mesh->triangles()) * static_cast<long>(end - first);
        drawn_ += static_cast<int>(end - first);
        ++drawCalls_;
        triangles_ += drawnTriangles;
        sinceFlush_ += drawnTriangles;
        if (flushEvery_ > 0 && !transparent && sinceFlush_ >= flushEvery_) {
            glFlush();
            sinceFlush_ = 0;
        }
    });
    if (transparent) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

}  // namespace lv
