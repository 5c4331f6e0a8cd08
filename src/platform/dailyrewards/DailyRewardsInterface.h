#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Button;
class Image;
class Text;

// The daily-rewards window: one card per day of the timer's list (day number, its reward, a mark
// once claimed), the claim button, and the time until the next claim. It also answers whether a
// prize is ready and, on request, gives the menu's two daily-reward buttons their not-ready look.
//
// Each card is an Image whose children are, in order: the day label, the reward label and the
// claimed mark.
class DailyRewardsInterface : public Component {
    LV_COMPONENT(DailyRewardsInterface)
public:
    // The menu's two daily-reward button images and their not-ready pictures.
    Image* DailyReward1 = nullptr;
    Image* DailyReward2 = nullptr;
    std::string DailyRewardImage1;
    std::string DailyRewardImage2;

    std::vector<Image*> cards;
    Button* claimButton = nullptr;
    Text* timeLabel = nullptr;
    std::string cardSprite;         // a day still to come
    std::string cardReadySprite;    // the day that can be claimed now
    std::string cardClaimedSprite;  // days already claimed in this round

    // Greys the two daily-reward buttons.
    void CheckItButtonGrey();
    // The claim button.
    void ClaimPrize();
    // Redraws the cards, the button and the time label from the timer.
    void Refresh();

    bool isReady() const;

    void awake() override;
    void update() override;

private:
    long long shownSeconds_ = -1;
    int shownDay_ = -1;
    bool shownReady_ = false;
};

}  // namespace lv
