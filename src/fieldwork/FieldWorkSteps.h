#pragma once

#include <string_view>

namespace lv {

class Component;
class Engine;
class GameObject;
class Rigidbody;
class VehicleController;

// The steps every field-work component shares: the fade, buttons, the player's machine and the
// level number. The level's own steps (its hold, messages, sounds) are the level controller's.
// Each step skips what the scene does not have instead of failing.
class FieldWorkSteps {
public:
    static void replayFade(GameObject* fade);
    static void setActive(GameObject* object, bool active);
    static void showButton(GameObject* button);

    static VehicleController* playerVehicle(Engine& engine);

    // The machine an object belongs to: the nearest object up the hierarchy with a body.
    static GameObject& machineOf(GameObject& object);
    static Rigidbody* bodyOf(GameObject& object);
    // The ground is where a machine drives, not something it runs into.
    static bool isGround(const GameObject* object);

    static int level(Engine& engine);
    // The open scene's name read as a number; 0 when it is not one.
    static int sceneNumber(const Component& component);
};

}  // namespace lv
