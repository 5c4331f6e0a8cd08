#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Image;
class Text;

// The face of the cover shown while a level loads: the level's number, a picture of its kind
// of work and a tip for it. The map stores the chosen level just after it raises the cover, so
// the face follows the stored level while it shows, changing its labels only when it changes.
class LoadingLevelFace : public Component {
    LV_COMPONENT(LoadingLevelFace)
public:
    Text* LevelNumber = nullptr;
    Image* KindPicture = nullptr;
    Text* Tip = nullptr;
    // Per level, from level 1: the kind's picture and the term of its tip.
    std::vector<std::string> KindPictures;
    std::vector<std::string> TipTerms;
    int shownLevel = 0;  // the level the face shows, 0 before the first

    void update() override;
};

}  // namespace lv
