#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

namespace lv {

// Keeps the sky filled: copies of a cloud appear as children at random spots of a box
// (0..clusterx by 0..clusterz in local axes), one a frame until `count` reaches `maxClouds` when
// the scene opens, and later one every `spawnInterval` while it is below. Each cloud
// drifts away on its own, and lowers `count` when it leaves the box. The copies are all made in
// the spawner's first frame, switched off; a cloud that has left is switched off again and
// shown later as a new one, so a sky that keeps changing costs no allocation while playing.
class CloudSpawner : public Component {
    LV_COMPONENT(CloudSpawner)
public:
    GameObject* cloud = nullptr;  // the template, usually inactive in the scene
    float clusterx = 1000.0f;
    float clusterz = 1000.0f;
    int count = 0;  // clouds alive now
    int maxClouds = 10;
    float spawnInterval = 2.0f;  // seconds of game time between two new clouds

    void update() override;

    // Takes back a cloud this spawner made; false for any other, which goes as it would.
    bool takeBack(GameObject& made);

private:
    void stock();
    void spawn();
    GameObject* reuse();

    std::vector<ObjectHandle> made_;  // every cloud this spawner made
    std::vector<ObjectHandle> idle_;  // the ones that have left and wait to be shown again
    float sinceSpawn_ = 0.0f;
    bool stocked_ = false;
    bool filled_ = false;
    bool warned_ = false;
};

}  // namespace lv
