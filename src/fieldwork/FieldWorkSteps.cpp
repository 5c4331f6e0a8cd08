/*
 * Small helpers that field-work components call for shared scene steps and lookups. They hold no
 * state: each call works from the object or engine it is given. Those that take a pointer accept
 * null and do nothing, or answer false, so callers need not check optional scene objects first.
 */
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

void FieldWorkSteps::replayFade(GameObject* fade) {
    // Switching it off and on restarts its animation from the first frame.
    if (!fade) return;
    fade->setActive(false);
    fade->setActive(true);
}

void FieldWorkSteps::setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void FieldWorkSteps::showButton(GameObject* button) {
    if (!button) return;
    button->setActive(true);
    // Showing the object is not enough if the button was set not to take clicks.
    if (Button* b = button->getComponent<Button>()) b->interactable = true;
}

VehicleController* FieldWorkSteps::playerVehicle(Engine& engine) {
    Platform* p = Platform::find(engine);
    // Without a platform object, or with one that has no vehicle service set, the engine is asked
    // for the service directly.
    VehicleService* service = p && p->vehicles ? p->vehicles : VehicleService::of(engine);
    return service ? service->activePlayerVehicle() : nullptr;
}

GameObject& FieldWorkSteps::machineOf(GameObject& object) {
    // The search starts at the object itself and stops at the first body; with none up to the
    // root, the object counts as its own machine.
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
    // Parsing stops at the first character that is not a digit, so the end is checked too: "12"
    // gives 12, but "12b" and an empty name give 0.
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return number;
}

}  // namespace lv
