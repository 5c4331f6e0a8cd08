#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Tutorial;

// On a tutorial's level the guide speaks first: while its panel, its walk dialog or the level's
// objective is up, the
// level's own offers (self-attaching, boosters, parking, the rating prompt) wait hidden, and
// once the guide is done they come back one at a time, each after the one before is answered.
class TutorialOfferQueue : public Component {
    LV_COMPONENT(TutorialOfferQueue)
public:
    // Whether an offer is waiting for the guide to finish.
    bool holding() const { return !held_.empty(); }

    void lateUpdate() override;

private:
    bool guideSpeaks(const Tutorial& tutorial) const;
    bool anyOfferUp() const;
    std::array<GameObject*, 4> offers() const;

    std::vector<GameObject*> held_;
};

}  // namespace lv
