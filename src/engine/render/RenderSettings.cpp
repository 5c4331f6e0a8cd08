/*
 * Keeps one RenderSettings per engine and resets it lazily: the first of() call that finds another
 * scene open restores the defaults and records that scene.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace lv {

RenderSettings& RenderSettings::of(Engine& engine) {
    RenderSettings& s = engine.services().getOrCreate<RenderSettings>();
    const Scene* open = engine.activeScene();
    if (open != s.scene_ || (open && open->name() != s.sceneName_)) {
        s.resetToDefaults();
        s.scene_ = open;
        s.sceneName_ = open ? open->name() : std::string();
    }
    return s;
}

void RenderSettings::resetToDefaults() {
    const Scene* scene = scene_;
    // The assignment below would wipe the scene key too, so it is set aside and put back.
    std::string name = std::move(sceneName_);
    *this = RenderSettings{};
    scene_ = scene;
    sceneName_ = std::move(name);
}

}  // namespace lv
