#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Animator;
class GameLogic;
class Material;

// The combine harvester: every crop plant it runs into is cut and counted, a bale drops behind
// it every `plantsPerBale` plants, and at 95 per cent the harvest is done. The drop button then
// unloads the grain into the truck, which holds the machine for `unloadSeconds`.
class HarvesterTest : public Component {
    LV_COMPONENT(HarvesterTest)
public:
    static constexpr int plantsPerBale = 80;
    static constexpr float doneAtPercent = 95.0f;
    static constexpr float unloadSeconds = 5.0f;
    static constexpr float damagePerHit = 0.03f;

    Animator* animRotate = nullptr;
    GameObject* blockOfGrass = nullptr;
    GameObject* PositionOfGrassPack = nullptr;  // only its position is used
    std::shared_ptr<Material> fORoTHERcORNlIKE;
    GameObject* LastDrive = nullptr;
    GameObject* DropButton = nullptr;
    GameObject* DropingSeedEffect = nullptr;
    GameObject* grainCubefill = nullptr;
    GameObject* MainCanvasOfGame = nullptr;
    GameObject* GuideArrow = nullptr;
    std::vector<GameObject*> TotalCropsAll;
    GameLogic* gamemangager = nullptr;
    bool onceTime = false;
    int Count = 0;
    int Count2 = 0;
    float PercentageProgress = 0.0f;
    // Class-wide: at the truck (set by the drop-zone part), the damage limit reported, and the
    // step flags the guide arrow reads.
    static bool InTiggerOfDropSeed;
    static bool oncetime2;
    static std::array<bool, 3> eventbool;  // harvest done, unloading started, (never set)

    void StartDropiing();
    void StopDropiing();
    void FieldWorkDone();

    void start() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void cutPlant(GameObject& plant);
    void harvestDone();
    void dropBale();
    void setFrozen(bool frozen);
    void setMarkerMesh(GameObject& marker, bool visible);
};

}  // namespace lv
