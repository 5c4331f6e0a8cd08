#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"

namespace lv {

class GameLogic;
class GameObject;
class Scene;
class Tutorial;

// The tutorial's screen: the hint label across the top, the panel with its text, the guide
// character facing either way and the got-it button, wired to the level's own panels and buttons.
class TutorialUi {
public:
    static constexpr float panelWidth = 520.0f;
    static constexpr float panelHeight = 190.0f;
    // The face of the tutorial's panels and dialogs, the level panels' dark green.
    static constexpr Color kPanelColor{0.06f, 0.12f, 0.07f, 0.92f};

    static Tutorial& build(Scene& scene, GameLogic& logic);
    // Binds `op` of the tutorial to a click of the named button, after its own actions.
    static void bindClick(Scene& scene, Tutorial& tutorial, const char* button, const char* op);
    // The controls the tutorial's texts are about, by text index (a panel text and the hint
    // of the same index speak of the same control; null for a text about none): the screen
    // rings the one being talked about.
    static void pointAt(Scene& scene, Tutorial& tutorial,
                        std::initializer_list<const char*> controlByText);
    // A small UI object under the tutorial's canvas, hidden until a step shows it.
    static GameObject& hintObject(Scene& scene, const char* name, const char* sprite);
};

}  // namespace lv
