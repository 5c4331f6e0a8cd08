#include "scenery/scrollall.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace lv {

LV_REFLECT(scrollall)

void scrollall::reflect(TypeBuilder<scrollall>& t) {
    t.field(LV_MEMBER(scrollall, quadRenderer)).field(LV_MEMBER(scrollall, scrollSpeed));
}

void scrollall::awake() {
    // Every scrolling quad of the game runs at the same pace, whatever the scene set.
    scrollSpeed = kScrollSpeed;
}

void scrollall::update() {
    if (!quadRenderer) return;
    const float offset = static_cast<float>(engine().time().time) * scrollSpeed;
    quadRenderer->material().mainTextureOffset = Vec2{offset, 0.0f};
}

}  // namespace lv
