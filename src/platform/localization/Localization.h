#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lv {

// The localization package: the current display language, kept across runs, and the
// translation of terms for term-bound labels.
//
// Term-bound labels follow a language change at once: they register a listener, which is called
// (on the main thread, inside setCurrentLanguage) after the new language is current. Listeners
// may add or remove listeners, themselves included, while being called. revision() grows by one
// on every change, for code that prefers to poll (e.g. a renderer caching translated strings).
class Localization {
public:
    using Listener = std::function<void()>;
    using ListenerToken = std::uint64_t;

    virtual ~Localization() = default;

    // The name exactly as it was set; callers compare it with LanguageNames and never cache it
    // across screens.
    virtual const std::string& currentLanguage() const = 0;

    // Makes `name` current and remembers it for later runs. Any name is accepted as given,
    // including one outside the nine (then no code-chosen text matches it).
    virtual void setCurrentLanguage(std::string_view name) = 0;

    // The term's text in the current language (Arabic shaped for display), else in English,
    // else the term itself.
    virtual std::string translate(std::string_view term) const = 0;

    virtual ListenerToken addListener(Listener listener) = 0;
    virtual void removeListener(ListenerToken token) = 0;
    virtual std::uint64_t revision() const = 0;
};

}  // namespace lv
