#include "client/ButtonCaptions.h"

namespace lv {

namespace {

struct Entry {
    std::string_view name;
    std::string_view term;
};

// The pictures the scenes give their captionless word buttons, by the name after "ui/".
constexpr Entry kTerms[] = {
    {"ObjectiveClose", "Got it"},
    {"got_it", "Got it"},
    // offer panels: accept, and the decline the ad manager or the scene gives a picture
    {"YesButton", "Yes"},
    {"NoButton", "No"},
    {"PanelOfAttachDeAttachNo", "No"},
    {"PanelOfParkNo", "No"},
    {"PanelOfProgressBossterNo", "No"},
    {"RecommendationYes", "Use it"},
    {"WatchVideoButton", "Watch video"},
    {"DoubleCoinButton", "Double coins"},
    {"NoThanksButton", "No thanks"},
    {"SkipButton", "Skip"},
    {"RateButton", "Rate us"},
    {"RateLaterButton", "Later"},
    // the control mode choices of the settings panel, plain and selected
    {"tilt", "Tilt"},
    {"tilt_selected", "Tilt"},
    {"steering", "Steering"},
    {"steering_selected", "Steering"},
    {"buttons", "Buttons"},
    {"buttons_selected", "Buttons"},
};

}  // namespace

std::string_view ButtonCaptions::termFor(std::string_view sprite) {
    if (const auto slash = sprite.find_last_of('/'); slash != std::string_view::npos)
        sprite.remove_prefix(slash + 1);
    for (const Entry& e : kTerms) {
        if (e.name == sprite) return e.term;
    }
    return {};
}

}  // namespace lv
