#pragma once

namespace lv {

class GameObject;
class Scene;

// What moves on the main menu's farm besides the cattle and birds: a sheep that picks a random
// clip every few seconds, a dog circling the tractor with the farmer turning to watch it, a
// stream whose water flows, furrow strips laid out as the menu opens, and a billboard that shows
// a picture from the web (its own painted sign when offline). The menu also starts audible and
// at full speed whatever a paused level left behind.
void addFarmLife(Scene& scene, GameObject& backdrop);

}  // namespace lv
