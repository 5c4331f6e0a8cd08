/*
 * Picks the entry of a set that matches the current language and writes it to the caller's target,
 * passing Arabic through the shaper first. Both overloads look the entry up before touching the
 * target, so a false return means it is unchanged.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/localization/LanguageNames.h"

namespace lv {

bool LocalizedText::choose(const Localization& localization, const ArabicShaper& shaper,
                           const TextSet& set, std::string& target) {
    const std::string& language = localization.currentLanguage();
    const std::string* text = set.find(language);
    if (text == nullptr) return false;
    if (language == LanguageNames::Arabic) {
        target = shaper.shape(*text);
    } else {
        target = *text;
    }
    return true;
}

bool LocalizedText::choose(const Localization& localization, const ArabicShaper& shaper,
                           const TextArraySet& set, std::vector<std::string>& target) {
    const std::string& language = localization.currentLanguage();
    const std::vector<std::string>* texts = set.find(language);
    if (texts == nullptr) return false;
    if (language == LanguageNames::Arabic) {
        // Each text is shaped separately, so indices match the source list. The target is replaced
        // only once the whole list is ready.
        std::vector<std::string> shaped;
        shaped.reserve(texts->size());
        for (const std::string& text : *texts) shaped.push_back(shaper.shape(text));
        target = std::move(shaped);
    } else {
        target = *texts;
    }
    return true;
}

}  // namespace lv
