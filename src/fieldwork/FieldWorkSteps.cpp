#include "fieldwork/FieldWorkSteps.h"

#include <charconv>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

void FieldWorkSteps::showMessage(GameLogic& logic, std::size_t index) {
    if (!logic.GameState) {
        Log::warn("field work: the level has no objective label");
        return;
    }
    if (index >= logic.MsgToShow.size()) {
        Log::warn("field work: the level has no objective message " + std::to_string(index));
        return;
    }
    logic.GameState->text = logic.MsgToShow[index];
}

void FieldWorkSteps::holdLevel(GameLogic& logic, std::size_t index) {
    logic.OnceTimeOfTimer = true;
    setEngine(logic.engine(), false);
    setActive(logic.objectivePanel, true);
    setFuelGaugeSpeed(logic, 0.0f);
    showMessage(logic, index);
}

void FieldWorkSteps::setFuelGaugeSpeed(GameLogic& logic, float speed) {
    if (logic.FuelAnim) logic.FuelAnim->speed = speed;
}

void FieldWorkSteps::replayFade(GameObject* fade) {
    // Switching it off and on restarts its animation from the first frame.
    if (!fade) return;
    fade->setActive(false);
    fade->setActive(true);
}

void FieldWorkSteps::playOneShot(GameLogic& logic, const std::shared_ptr<AudioClip>& clip) {
    if (logic.AudioSrce && clip) logic.AudioSrce->PlayOneShot(clip);
}

void FieldWorkSteps::setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void FieldWorkSteps::showButton(GameObject* button) {
    if (!button) return;
    button->setActive(true);
    if (Button* b = button->getComponent<Button>()) b->interactable = true;
}

VehicleController* FieldWorkSteps::playerVehicle(Engine& engine) {
    Platform* p = Platform::find(engine);
    VehicleService* service = p && p->vehicles ? p->vehicles : VehicleService::of(engine);
    return service ? service->activePlayerVehicle() : nullptr;
}

void FieldWorkSteps::setEngine(Engine& engine, bool on) {
    Platform* p = Platform::find(engine);
    VehicleService* service = p && p->vehicles ? p->vehicles : VehicleService::of(engine);
    if (service) service->setEngineOn(on);
}

GameObject& FieldWorkSteps::machineOf(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        if (o->getComponent<Rigidbody>()) return *o;
    }
    return object;
}

Rigidbody* FieldWorkSteps::bodyOf(GameObject& object) {
    return object.getComponentInParent<Rigidbody>();
}

bool FieldWorkSteps::isGround(const GameObject* object) {
    return object && object->getComponent<GroundCollider>() != nullptr;
}

int FieldWorkSteps::level(Engine& engine) {
    return Platform::storeOf(engine).getInt(ProgressKeys::LevelReal);
}

int FieldWorkSteps::sceneNumber(const Component& component) {
    const std::string& name = component.scene().name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return number;
}

}  // namespace lv
