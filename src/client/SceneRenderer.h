#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/LitPrograms.h"
#include "client/LocalLights.h"
#include "client/LodSelector.h"
#include "client/MeshLibrary.h"
#include "client/RenderQuality.h"
#include "client/SkyLook.h"
#include "client/ViewInfo.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

class Engine;
class Camera;
class GpuMesh;
class ShaderProgram;
class TextureLibrary;
class EffectsRenderer;
class Light;
class Material;

// The 3D part of a frame: each enabled camera in depth order into its own part of the window (a
// default view when the scene has none), its sky, the mesh renderers of the open scene and the
// kept objects lit by the sun (with a shadow map) and the nearest point and spot lights, then
// particles and trails. Objects outside a camera's frustum are skipped before any GL call, and
// the rest go in instanced batches of one mesh and one material: a field of wheat or a wood of
// one species is a draw call.
class SceneRenderer {
public:
    SceneRenderer(TextureLibrary& textures, EffectsRenderer& effects);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    void draw(Engine& engine, int width, int height);
    // A new scene: what was worked out from the last one's settings goes.
    void forgetScene() {
        skyKnown_ = false;
        lod_.forget();
    }
    int drawnLastFrame() const { return drawn_; }
    int culledLastFrame() const { return culled_; }
    // Draw calls and triangles of the last frame's meshes (shadow passes included).
    int drawCallsLastFrame() const { return drawCalls_; }
    long trianglesLastFrame() const { return triangles_; }
    MeshLibrary& meshes() { return library_; }
    // How the sun's shadows are drawn from now on: 2 soft, 1 plain (one tap), 0 none; never
    // more than the quality tier's shadow map allows.
    void setShadows(int detail) { shadows_ = shadowSize_ > 0 ? detail : 0; }
    // How much larger than drawn objects count when their level of detail is chosen (the 3D part
    // drawn at a fraction of the window): a scaled view keeps more of its shapes.
    void setPixelScale(float windowPerDrawn) { pixelScale_ = windowPerDrawn; }
    // Lean shading from now on (a slow renderer's lower quality steps): the lit shader's cheaper
    // build (LEAN in SceneShaders.h) and textures read from their nearest mipmap only.
    void setLeanShading(bool lean);
    // Hands what is drawn so far to the GL every `triangles` triangles of the opaque pass (0:
    // never): a renderer on the CPU starts rasterizing them on its other cores while the rest of
    // the frame is prepared, instead of waiting for all of it.
    void setFlushEvery(long triangles) { flushEvery_ = triangles; }
    // The most point and spot lights one object is lit by (the nearest are kept).
    void setLocalLightLimit(int perObject) { local_.setLimit(perObject); }
    // Seconds of the client's own work in the last frame's 3D part: gathering, culling, sorting
    // and filling the instance buffers, without the GL calls.
    double prepareSecondsLastFrame() const { return prepareSeconds_; }

private:
    struct Item {
        MeshRenderer* renderer;
        const MeshLods* lods;
        const GpuMesh* mesh;  // the level of detail of the view being drawn
        Mat4 model;
        Vec3 centre;
        float radius;
        bool transparent;
        bool hidden;     // too small in the view being drawn
        float distance;  // from the eye of the view being drawn
    };
    // One instanced draw: the items order_[first, end).
    struct Batch {
        std::size_t first, end;
        float nearest;
    };

    void collect(Engine& engine);
    // Each item's level of detail for the view (`viewIndex`-th of the frame, `pixelsPerMetre`
    // on screen at one metre away), for its shadows and its drawing.
    void chooseLevels(const ViewInfo& view, int viewIndex, float pixelsPerMetre);
    void refreshSky(Engine& engine);
    void shadowPass(const ViewInfo& view, Vec3 toLight);
    void drawSky(Engine& engine, const ViewInfo& view, Vec3 toLight);
    // The window pixels of a camera's viewport rectangle; false when nothing of it is on screen.
    static bool viewportOf(const Camera& camera, int width, int height, int out[4]);
    void drawItems(Engine& engine, const ViewInfo& view, Vec3 toLight, Vec3 lightColor,
                   bool transparent);
    // The items in `order_` as instanced batches of one mesh and one material: their matrices
    // go up in one buffer, then `drawBatch(first, end)` runs once a batch.
    template <class DrawBatch>
    void batches(bool byMaterial, DrawBatch&& drawBatch);
    const Material& materialOf(const Item& item) const;
    // The lit shader's surface for a batch (see SURFACE in SceneShaders.h).
    int surfaceOf(const Item& item, const Material& material);

    TextureLibrary& textures_;
    EffectsRenderer& effects_;
    LitPrograms lit_;
    unsigned litPass_ = 0;  // counts the lit passes: a build's shared uniforms are per pass
    std::unique_ptr<ShaderProgram> depth_, sky_;
    MeshLibrary library_;
    unsigned shadowFbo_ = 0, shadowTex_ = 0, skyVao_ = 0;
    // The shadow map's texels a side, from the quality tier (0: no shadow pass).
    int shadowSize_ = RenderQuality::current().shadowMapSize;
    int shadows_ = shadowSize_ > 0 ? 2 : 0;
    float pixelScale_ = 1.0f;
    bool lean_ = false;
    long flushEvery_ = 0, sinceFlush_ = 0;
    Mat4 lightViewProj_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Item> items_;
    std::vector<int> order_;
    std::vector<Batch> batchList_;
    std::vector<float> instanceData_;
    unsigned instanceVbo_ = 0;
    LocalLights local_;
    LodSelector lod_;
    int drawn_ = 0;
    int culled_ = 0;
    int drawCalls_ = 0;
    double prepareSeconds_ = 0.0;
    long triangles_ = 0;
    const Material* skyMaterial_ = nullptr;
    Color skyColor_;
    SkyLook skyLook_;
    Vec3 haze_;
    bool skyKnown_ = false;
};

}  // namespace lv
