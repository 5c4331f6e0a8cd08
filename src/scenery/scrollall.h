#pragma once

#include "engine/core/Component.h"

namespace lv {

class Renderer;

// Slides a quad's texture sideways with game time (a moving belt, flowing water).
class scrollall : public Component {
    LV_COMPONENT(scrollall)
public:
    static constexpr float kScrollSpeed = -0.5f;  // texture widths per second

    Renderer* quadRenderer = nullptr;
    float scrollSpeed = 0.5f;

    void awake() override;
    void update() override;
};

}  // namespace lv
