#pragma once

#include <string_view>

namespace lv {

class Component;
class GameObject;
class Scene;

// The field-work components talk to the level's tutorial by its registered names only, so a
// level without a tutorial (or a build without one) costs nothing: every call on a missing
// tutorial is skipped.
class TutorialLink {
public:
    static constexpr std::string_view className = "Tutorial";

    static Component* find(const Scene& scene);
    // The tractor tutorial is running (its `IsItTutorial`).
    static bool running(const Component* tutorial);
    static void call(Component* tutorial, std::string_view operation);
    // An object the tutorial holds in a field (`tutorialImg`, `DeattachytutorialObj`).
    static GameObject* object(const Component* tutorial, std::string_view field);
};

}  // namespace lv
