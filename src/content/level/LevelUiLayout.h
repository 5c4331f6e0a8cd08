#pragma once

namespace lv {

class GameObject;

// Places the level screen's widgets in the 1280×720 reference layout: the play screen's buttons
// and bars around the edges, every panel centred with its title, text and buttons, and a
// backdrop behind each panel so its words read over the land.
class LevelUiLayout {
public:
    static void apply(GameObject& levelUi);
};

}  // namespace lv
