#pragma once

#include <string_view>

namespace lv {

// The localization term a captionless button is read as, for the buttons that keep a word
// rather than a pictogram: the objective panel's close button says "Got it", an offer's
// accept and decline buttons say "Yes" and "No".
class ButtonCaptions {
public:
    // Matched on the picture's name after the last slash; empty when the picture has no term
    // (its caption is then made from its name).
    static std::string_view termFor(std::string_view sprite);
};

}  // namespace lv
