#pragma once

#include <string>
#include <vector>

#include "platform/localization/ArabicShaper.h"
#include "platform/localization/Localization.h"
#include "platform/localization/TextSet.h"

namespace lv {

// The one way game code picks a text at run time: the set's text for exactly the current
// language name goes into the target, shaped first when the language is "Arabic". When no
// language matches, or the set lacks that language, the target keeps what it held. A text chosen
// is chosen at that moment only; a later language change needs a new choice.
//
// Components hold one of these (cheap, two references) or call the static forms:
//     LocalizedText texts(localization, shaper);
//     texts.choose(TextSet{.English = EnglishText, .French = FrenchText}, label.text);
class LocalizedText {
public:
    LocalizedText(const Localization& localization, const ArabicShaper& shaper)
        : localization_(localization), shaper_(shaper) {}

    // True when the target was assigned.
    bool choose(const TextSet& set, std::string& target) const {
        return choose(localization_, shaper_, set, target);
    }
    bool choose(const TextArraySet& set, std::vector<std::string>& target) const {
        return choose(localization_, shaper_, set, target);
    }

    static bool choose(const Localization& localization, const ArabicShaper& shaper,
                       const TextSet& set, std::string& target);
    static bool choose(const Localization& localization, const ArabicShaper& shaper,
                       const TextArraySet& set, std::vector<std::string>& target);

    const Localization& localization() const { return localization_; }
    const ArabicShaper& shaper() const { return shaper_; }

private:
    const Localization& localization_;
    const ArabicShaper& shaper_;
};

}  // namespace lv
