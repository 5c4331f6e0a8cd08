#pragma once

#include <memory>
#include <vector>

#include "client/BodyLean.h"
#include "client/ParticleField.h"
#include "client/PlayEffects.h"
#include "client/ViewInfo.h"
#include "engine/render/Color.h"

namespace lv {

class Engine;
class ShaderProgram;

// Particles and trails on screen. The particles are simulated in a ParticleField (the scene's
// particle systems and what PlayEffects adds for what happens in play) and drawn as instanced
// camera-facing quads: soft puffs and flakes blended over the scene, flames and sparks added to
// it, both behind what stands in front of them and in the scene's fog.
class EffectsRenderer {
public:
    EffectsRenderer();
    EffectsRenderer(const EffectsRenderer&) = delete;
    EffectsRenderer& operator=(const EffectsRenderer&) = delete;
    ~EffectsRenderer();

    // Once per frame, by the scaled frame time (a paused game freezes its smoke).
    void simulate(Engine& engine, float dt);
    void draw(const ViewInfo& view);
    // Drops every particle and trail point (a new scene).
    void clear();
    std::size_t liveParticles() const { return field_.live(); }
    // The player's machine's lean this frame, for drawing its body.
    const BodyLean& lean() const { return lean_; }

private:
    struct RibbonVertex {
        float position[3];
        float color[4];
        float furrow[3];  // across the ribbon 0..1, metres along it, furrows across (0: none)
    };
    static constexpr int kInstanceFloats = 12;

    // Puts the particles of one kind of blending into the instance buffer from `first` on;
    // returns how many.
    int fill(bool additive, bool cloudsOnly, bool skipClouds, std::size_t first);
    void drawInstances(int first, int count, bool additive);
    void drawRibbons(const ViewInfo& view);

    ParticleField field_;
    PlayEffects play_;
    BodyLean lean_;
    std::unique_ptr<ShaderProgram> particles_, ribbons_;
    unsigned quadVao_ = 0, quadVbo_ = 0, instanceVbo_ = 0;
    unsigned ribbonVao_ = 0, ribbonVbo_ = 0;
    std::size_t ribbonCapacity_ = 0;
    std::vector<float> instances_;
    std::vector<RibbonVertex> ribbonVertices_;
    int fogMode_ = 0;
    float fog_[4] = {0, 0, 0, 0};
    Color fogColor_;
    Color skyLight_ = Color::white();
};

}  // namespace lv
