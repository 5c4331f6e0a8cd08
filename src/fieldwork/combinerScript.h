#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIActionList.h"
#include "level/LevelImplement.h"

namespace lv {

class BoxCollider;
class GameLogic;
class RoataionScript;
class TrailRenderer;

// The implement (plough or cultivator) riding on the player's tractor. Its own trigger volume
// finds the scene's zones: the attach zone, the field's progress pieces, the gates that lower and
// raise it, the detach zone and the last destination. It takes the level through attached ->
// working -> field done -> detached, filling the progress bar one piece at a time. It registers
// with the level controller as it starts, so the controller's buttons can work it.
class combinerScript : public Component, public LevelImplement {
    LV_COMPONENT(combinerScript)
public:
    static constexpr float doneAtPercent = 95.0f;
    static constexpr float raisedAngle = 355.0f;
    static constexpr float tiltSeconds = 0.5f;

    Component* tutorialCode = nullptr;      // the level's tutorial, when it has one
    Component* ArrowguideScript = nullptr;  // only its object is shown and hidden here
    std::vector<BoxCollider*> AllBox;       // the tractor's boxes; the last is the implement's
    float startRotationOfMachine = 0.0f;
    float ValueOfXRotation = 0.0f;
    bool IsMachineAttached = false;
    GameObject* HalObj = nullptr;
    GameObject* fadeInFadeOut = nullptr;
    bool isrotate = false;
    // Class-wide: read by the guide arrow and the other field-work parts of the level; only a
    // starting implement clears it (as it does `onceTime`, the field is done).
    static std::array<bool, 4> eventbool;  // attached, field done, detached, (never set)
    bool onceTimeDeattach = false;
    bool onceTimeAttachTut = false;
    bool onceTimeDEAttachTut = false;
    GameObject* RotationOfmachine = nullptr;
    int counterOfProgress = 0;
    float PercentageProgress = 0.0f;
    GameLogic* gamemangager = nullptr;
    RoataionScript* rs = nullptr;
    bool InAttachTriggerStayBool = false;
    bool InDEAttachTriggerStayBool = false;
    GameObject* TempCultivatorColider = nullptr;
    std::vector<GameObject*> Sphere;
    TrailRenderer* lINEENAblw = nullptr;
    BoxCollider* BxOfEnter = nullptr;
    // What the scene has run once the field is done, after the implement's own steps.
    UIActionList onFieldDone;

    void DelayOFArrowOn();
    void rotate();
    void AttachSpecificObj();
    void DeAttachSpecificObj();
    void AttachCultivatorFunInCombiner() override;
    void DettahCultivatorFinInCombiner() override;
    void AttachCultivatorFunInCombinerAuto() override;
    void DettahCultivatorFinInCombinerAuto() override;

    void start() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerStay(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

private:
    void countFieldPiece(GameObject& piece);
    void fieldDone();
    void enterGate(GameObject& gate);
    void exitGate(GameObject& gate);
    void tilt(float xAngle, bool tween);
    void setWorkEffects(bool on);
    void setArrow(bool visible);
    void tutorialResumes();
    bool tutorialRunning() const;
};

}  // namespace lv
