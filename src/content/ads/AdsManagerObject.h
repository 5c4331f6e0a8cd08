#pragma once

namespace lv {

class GameObject;
class Scene;

// The ad manager's object: the manager with the background music source, the level skies and
// the decline-button picture it carries for other screens. The splash scene builds it on a real
// launch; ensureKeptObjects builds it when a scene is opened on its own. The first one of a
// run keeps itself across scene loads.
GameObject& buildAdsManagerObject(Scene& scene);

}  // namespace lv
