#pragma once

#include "engine/core/Component.h"

namespace lv {

// Keeps the sky filled: copies of a cloud appear as children at random spots of a box
// (0..clusterx by 0..clusterz in local axes) until `count` reaches `maxClouds`. Each cloud
// drifts away on its own, and lowers `count` when it leaves the box.
class CloudSpawner : public Component {
    LV_COMPONENT(CloudSpawner)
public:
    GameObject* cloud = nullptr;  // the template, usually inactive in the scene
    float clusterx = 1000.0f;
    float clusterz = 1000.0f;
    int count = 0;                // clouds alive now
    int maxClouds = 10;
    float spawnInterval = 2.0f;   // seconds of game time between two new clouds

    void update() override;

private:
    void spawn();
    float sinceSpawn_ = 0.0f;
    bool warned_ = false;
};

}  // namespace lv
