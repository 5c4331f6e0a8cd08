/*
 * Sets the platform's current language by name and lights the mark that belongs to it. Waking up
 * takes the same path as a button press, so the marks agree with the current language before any
 * button is used.
 */
#include "foundations/SetLanguageButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/localization/LanguageNames.h"
#include "platform/localization/Localization.h"

namespace lv {

LV_REFLECT(SetLanguageButton)

void SetLanguageButton::reflect(TypeBuilder<SetLanguageButton>& t) {
    t.field(LV_MEMBER(SetLanguageButton, Language))
        .field(LV_MEMBER(SetLanguageButton, toggleLanguage))
        .op(LV_MEMBER(SetLanguageButton, SetLanguageNow));
}

void SetLanguageButton::awake() {
    Language = Platform::of(*this).localization->currentLanguage();
    // Only refreshes the marks: the package already has this language.
    if (LanguageNames::isKnown(Language)) SetLanguageNow(Language);
}

void SetLanguageButton::SetLanguageNow(std::string lang) {
    // Clearing every mark first means the former language need not be remembered.
    for (GameObject* mark : toggleLanguage) {
        if (mark) mark->setActive(false);
    }
    Platform::of(*this).localization->setCurrentLanguage(lang);
    const auto index = LanguageNames::markIndex(lang);
    // The language has already been passed on here; a name without a mark index ends with all
    // marks off.
    if (!index) return;
    if (*index < toggleLanguage.size() && toggleLanguage[*index]) {
        toggleLanguage[*index]->setActive(true);
    } else {
        Log::warn("SetLanguageButton has no mark for " + lang);
    }
}

}  // namespace lv
