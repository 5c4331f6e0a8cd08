#pragma once

namespace lv {

class GameObject;
class Scene;

// The 3D farm behind the main menu: a camera, the sun, a field and a parked tractor.
GameObject& buildMenuBackdrop(Scene& scene);

}  // namespace lv
