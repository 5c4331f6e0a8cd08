#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace lv {

enum class LightType { Directional, Point, Spot };
inline constexpr int kLightTypeCount = 3;

// A light source; a directional light shines along its object's forward axis.
class Light : public Component {
    LV_COMPONENT(Light)
public:
    LightType lightType = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 30.0f;  // degrees, spot only
    bool shadows = true;
};

}  // namespace lv
