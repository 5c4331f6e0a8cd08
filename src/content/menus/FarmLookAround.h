#pragma once

namespace lv {

class GameObject;
class Scene;

// The main menu's farm, up close: a press on the menu gives a camera that circles the tractor
// under a drag (a pinch zooms) with a button that turns it back onto the tractor, and a toy
// drone over the field, flown with held buttons and trailed by a follow camera whose button
// cycles its framings, beside a second drone that each tap gives one push.
void buildFarmLookAround(Scene& scene, GameObject& backdrop, GameObject& menuPanel,
                         GameObject& canvasRoot);

}  // namespace lv
