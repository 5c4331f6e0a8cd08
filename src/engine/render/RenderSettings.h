#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace lv {

class Engine;
class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The look of the open scene as a whole: its sky, ambient light and fog. Each scene starts from
// the defaults, so a scene that sets no sky never shows the sky of the level before it.
class RenderSettings {
public:
    std::shared_ptr<Material> skybox;  // null: the client's plain sky gradient
    Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    // The settings of the engine's open scene.
    static RenderSettings& of(Engine& engine);

    void resetToDefaults();

private:
    // Which scene these belong to. The name guards against a new scene reusing the old one's
    // address; a reload of the same scene keeps them until its own code sets them again.
    const Scene* scene_ = nullptr;
    std::string sceneName_;
};

}  // namespace lv
