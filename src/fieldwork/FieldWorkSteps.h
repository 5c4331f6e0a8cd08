#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace lv {

class Component;
class Engine;
class GameLogic;
class GameObject;
class Rigidbody;
class VehicleController;
struct AudioClip;

// The level-controller steps every field-work component shares: an objective message, the hold
// of the level between two steps, the fade, the engine of the player's machine, and the store.
// Each step skips what the scene does not have (and says so in the log) instead of failing.
class FieldWorkSteps {
public:
    static void showMessage(GameLogic& logic, std::size_t index);
    // Timer held, engine off, fuel gauge stopped, objective panel up with message `index`:
    // closing the panel undoes all of it.
    static void holdLevel(GameLogic& logic, std::size_t index);
    static void setFuelGaugeSpeed(GameLogic& logic, float speed);
    static void replayFade(GameObject* fade);
    static void playOneShot(GameLogic& logic, const std::shared_ptr<AudioClip>& clip);
    static void setActive(GameObject* object, bool active);
    static void showButton(GameObject* button);

    static VehicleController* playerVehicle(Engine& engine);
    static void setEngine(Engine& engine, bool on);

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
