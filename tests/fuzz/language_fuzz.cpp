// A language name and a text, as a stored language file and a translation may hold them: the
// name picks the text, Arabic is shaped, and the shaper must give back well-formed UTF-8 for
// any bytes at all.
#include <fstream>

#include "FuzzSupport.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/FileLocalization.h"
#include "platform/localization/LanguageNames.h"
#include "platform/localization/LocalizedText.h"
#include "platform/localization/SystemLocale.h"
#include "platform/localization/Utf8.h"

namespace {

void requireWellFormed(const std::string& text) {
    std::string again;
    for (char32_t c : lv::Utf8::decode(text)) lv::Utf8::append(again, c);
    if (again != text) lv::fuzz::broken("the shaper gave back malformed UTF-8");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lv::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = lv::fuzz::bytes(data, size);
    const std::size_t split = input.find('\n');
    const std::string name(input.substr(0, split));
    const std::string text(split == std::string_view::npos ? std::string_view()
                                                           : input.substr(split + 1));

    // The stored language file, written as the game writes it: the name and one newline.
    const auto dir = lv::fuzz::scratch();
    {
        std::ofstream out(dir / lv::FileLocalization::fileName, std::ios::binary | std::ios::trunc);
        out << name << '\n';
    }
    lv::FileLocalization localization(dir, dir / "no-terms.json", name);
    // One of the nine comes back as stored; anything else counts as no choice, so the launch
    // falls back to one of the nine (the system locale's, or English).
    if (lv::LanguageNames::isKnown(name)
            ? localization.currentLanguage() != name
            : !lv::LanguageNames::isKnown(localization.currentLanguage()))
        lv::fuzz::broken("the stored language did not come back as one of the nine");
    (void)lv::SystemLocale::languageFor(name);
    (void)lv::LanguageNames::markIndex(name);

    lv::ArabicShaper shaper;
    std::string target = "unchanged";
    const lv::TextSet set{.English = text, .Arabic = text, .japanese = text};
    const bool chosen = lv::LocalizedText::choose(localization, shaper, set, target);
    if (chosen != (set.find(localization.currentLanguage()) != nullptr))
        lv::fuzz::broken("choose and find disagree");
    if (!chosen && target != "unchanged")
        lv::fuzz::broken("an unmatched language changed the text");

    requireWellFormed(shaper.shape(text));
    requireWellFormed(shaper.shape(input));
    localization.setCurrentLanguage(text);
    (void)localization.translate(name);
    return 0;
}
