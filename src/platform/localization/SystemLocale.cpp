/*
 * Finds the locale string in the environment and maps its language code to a display language
 * name. The two steps are separate, so languageFor also works on a locale from elsewhere.
 */
#include "platform/localization/SystemLocale.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/localization/LanguageNames.h"

namespace lv {

std::string SystemLocale::fromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over, and the next one gets its turn.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::string_view SystemLocale::languageFor(std::string_view locale) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> codes = {{
        {"en", LanguageNames::English},
        {"fr", LanguageNames::French},
        {"zh", LanguageNames::Chinese},
        {"pt", LanguageNames::Portuguese},
        {"ru", LanguageNames::Russian},
        {"hi", LanguageNames::Hindi},
        {"es", LanguageNames::Spanish},
        {"ar", LanguageNames::Arabic},
        {"ja", LanguageNames::japanese},
    }};

    // The language code is everything before the territory, codeset or modifier.
    const std::size_t end = locale.find_first_of("_-.@");
    // "pt-BR" is cut at index 2 to "pt". With no separator the whole string is kept, so "POSIX"
    // becomes "posix", matches nothing and ends up as English.
    std::string code(locale.substr(0, end));
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    for (const auto& [known, name] : codes) {
        if (code == known) return name;
    }
    return LanguageNames::English;
}

}  // namespace lv
