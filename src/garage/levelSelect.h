#pragma once

#include "engine/core/Component.h"

namespace lv {

// The older nine-button level map, which opens the older garage.
class levelSelect : public Component {
    LV_COMPONENT(levelSelect)
public:
    void level1();
    void level2();
    void level3();
    void level4();
    void level5();
    void level6();
    void level7();
    void level8();
    void level9();
    void next();

    void start() override;

private:
    void choose(int level);
};

}  // namespace lv
