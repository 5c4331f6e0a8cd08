#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace lv {

class Light;

// The lights of a street of lamps. A surface takes only the few local lights nearest it, and the
// ground and the road are single wide surfaces, so a whole street of lit lamps would push the
// vehicle's own headlights off them. Only the `lit` lamps nearest the ground a little ahead of
// the camera shine, each fading up or down over `fadeSeconds` as the view moves along the
// street, so the pools of light stay under the lamps the player is looking at.
class LampLights : public Component {
    LV_COMPONENT(LampLights)
public:
    static constexpr int kMostLit = 4;

    std::vector<Light*> lamps;  // filled when the street is built
    int lit = 3;                // at most kMostLit
    float intensity = 2.4f;     // of a lamp at full strength
    float fadeSeconds = 0.5f;
    float lookAhead = 14.0f;  // metres ahead of the camera, along the ground, that ranks lamps

    void start() override;
    void update() override;

private:
    // Which lamps shine for a view point: the `lit` nearest, nearest first.
    int choose(Vec3 from, int (&chosen)[kMostLit]) const;
};

}  // namespace lv
