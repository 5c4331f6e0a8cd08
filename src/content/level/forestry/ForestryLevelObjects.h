#pragma once

namespace lv {

class GameLogic;
class Scene;

// The forestry level's own objects: the machine with its arm, the cutting head's tree detector,
// the tree area with the tree to cut, the wood-cutting animation with its logs, and the arm
// controls. The machine becomes every entry of the controller's vehicle list, whatever
// tractor number the store holds.
void addForestryObjects(Scene& scene, GameLogic& logic);

}  // namespace lv
