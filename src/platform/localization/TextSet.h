#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/localization/LanguageNames.h"

namespace lv {

// One message held once per language; a language left out has no text, and choosing in it
// changes nothing. Build one with designated initializers, fields in this order:
//     TextSet{.English = "Level cleared", .French = "Niveau terminé", .japanese = "クリア"}
template <class T>
struct BasicTextSet {
    std::optional<T> English{};
    std::optional<T> French{};
    std::optional<T> Chinese{};
    std::optional<T> Portuguese{};
    std::optional<T> Russian{};
    std::optional<T> Hindi{};
    std::optional<T> Spanish{};
    std::optional<T> Arabic{};
    std::optional<T> japanese{};

    // The text held for exactly this language name, or nullptr.
    const T* find(std::string_view language) const {
        const std::optional<T>* slot = slotFor(language);
        return slot != nullptr && slot->has_value() ? &**slot : nullptr;
    }

    std::optional<T>* slotFor(std::string_view language) {
        return const_cast<std::optional<T>*>(std::as_const(*this).slotFor(language));
    }

    const std::optional<T>* slotFor(std::string_view language) const {
        if (language == LanguageNames::English) return &English;
        if (language == LanguageNames::French) return &French;
        if (language == LanguageNames::Chinese) return &Chinese;
        if (language == LanguageNames::Portuguese) return &Portuguese;
        if (language == LanguageNames::Russian) return &Russian;
        if (language == LanguageNames::Hindi) return &Hindi;
        if (language == LanguageNames::Spanish) return &Spanish;
        if (language == LanguageNames::Arabic) return &Arabic;
        if (language == LanguageNames::japanese) return &japanese;
        return nullptr;
    }

    bool operator==(const BasicTextSet&) const = default;
};

using TextSet = BasicTextSet<std::string>;
using TextArraySet = BasicTextSet<std::vector<std::string>>;

}  // namespace lv
