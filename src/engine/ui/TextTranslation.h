#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lv {

class Engine;

// How term-bound labels get their words. The engine knows no languages: the platform's
// localization sets `translate` and calls languageChanged() whenever the language changes; every
// Text with a term then takes the new translation at its next after-update.
class TextTranslation {
public:
    // Empty result: the label keeps the text it has.
    std::function<std::string(std::string_view term)> translate;

    std::uint64_t generation() const { return generation_; }
    void languageChanged() { ++generation_; }

    static TextTranslation& of(Engine& engine);

private:
    std::uint64_t generation_ = 1;
};

}  // namespace lv
