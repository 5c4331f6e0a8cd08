#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

// The language panel of the main menu: nine buttons pass their language name to SetLanguageNow,
// and one mark per language shows which is current.
class SetLanguageButton : public Component {
    LV_COMPONENT(SetLanguageButton)
public:
    std::string Language;
    // In this order: English, Chinese, French, Portuguese, Russian, Hindi, Spanish, japanese,
    // Arabic.
    std::vector<GameObject*> toggleLanguage;

    void SetLanguageNow(std::string lang);

    void awake() override;
};

}  // namespace lv
