#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Image;

// A star display for level buttons. It writes its own star counts and shows them, so even
// images always show three stars and odd ones one.
class StartsLogicSimple : public Component {
    LV_COMPONENT(StartsLogicSimple)
public:
    std::vector<Image*> allImages;  // one per level button
    std::vector<std::string> star;  // one, two, three and four stars

    void start() override;
};

}  // namespace lv
