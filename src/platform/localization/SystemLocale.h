#pragma once

#include <string>
#include <string_view>

namespace lv {

// The display language a first run starts in, taken from the desktop's locale settings.
class SystemLocale {
public:
    // The locale that governs messages: LC_ALL, then LC_MESSAGES, then LANG, the first one set
    // and not empty; empty when none is.
    static std::string fromEnvironment();

    // One of the nine language names for a locale such as "fr_FR.UTF-8", "ja" or "pt-BR";
    // "English" for "C", "POSIX", an empty locale or any language we do not ship.
    static std::string_view languageFor(std::string_view locale);
};

}  // namespace lv
