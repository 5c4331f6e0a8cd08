#pragma once

#include "engine/core/Component.h"

namespace lv {

class CloudSpawner;

// One drifting cloud of a CloudSpawner: it gets its own size and tilt when it appears, drifts in
// its own axes, and goes when it leaves the spawner's box.
class cloud_self : public Component {
    LV_COMPONENT(cloud_self)
public:
    float speed = 0.1f;

    void awake() override;
    // A new size and tilt, as when it first appeared; the spawner calls it again for a cloud it
    // shows a second time.
    void appear();
    void update() override;

private:
    CloudSpawner* spawner() const;
    bool leaving_ = false;
};

}  // namespace lv
