#pragma once

namespace lv {

class GameLogic;
class Scene;

// The transport level's own objects: the truck (every entry of the controller's vehicle list),
// the road with its barriers, pickups and check points, the last destination, and a light that
// rides with the truck (lit in the night scene).
void addTransportObjects(Scene& scene, GameLogic& logic, bool night);

}  // namespace lv
