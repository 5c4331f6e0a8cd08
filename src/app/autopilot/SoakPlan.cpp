#include "app/autopilot/SoakPlan.h"

#include <algorithm>
#include <utility>

#include "platform/localization/LanguageNames.h"

namespace lv {

namespace {

using Special = SoakPlan::Special;
using AdWeather = SoakPlan::AdWeather;

// Idling for the fuel costs most of a tank of game time, so it comes up in three of eight levels.
const std::vector<Special> kSpecials = {
    Special::RestartLevel, Special::QuitInLevel, Special::QuitAtMap, Special::LanguageInMenu,
    Special::Dawdle,       Special::Dawdle,      Special::Dawdle,    Special::None};
// For the fuel offers: four that lead to the continue, three that do not, and chaos, which may
// do either.
const std::vector<AdWeather> kOfferWeathers = {
    AdWeather::Fine,         AdWeather::ClosedEarly,   AdWeather::Slow,  AdWeather::NoVideo,
    AdWeather::PrimaryEmpty, AdWeather::FallbackFails, AdWeather::Chaos, AdWeather::Fine};

}  // namespace

SoakPlan::SoakPlan(unsigned seed) : random_(seed ^ 0x50a4c0deu) {}

template <class T>
T SoakPlan::deal(std::vector<T>& deck, const std::vector<T>& full) {
    if (deck.empty()) {
        deck = full;
        // Fisher-Yates on the soak's own generator, the same on every library.
        for (std::size_t i = deck.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random_.range(0, static_cast<int>(i)));
            std::swap(deck[i - 1], deck[j]);
        }
    }
    const T card = deck.back();
    deck.pop_back();
    return card;
}

SoakPlan::Special SoakPlan::nextLevel() {
    return deal(specials_, kSpecials);
}

SoakPlan::Try SoakPlan::nextTry(Special special) {
    Try t;
    const int pauses = random_.range(0, 3);
    for (int i = 0; i < pauses; ++i) {
        t.pauses.push_back({random_.range(3.0f, 110.0f), random_.range(0.3f, 4.0f)});
    }
    std::sort(t.pauses.begin(), t.pauses.end(),
              [](const Pause& a, const Pause& b) { return a.at < b.at; });
    if (random_.range(0, 2) == 0) t.languageAt = random_.range(4.0f, 100.0f);
    // Early enough that the level is still going on when they come.
    if (special == Special::RestartLevel) t.restartAt = random_.range(8.0f, 40.0f);
    if (special == Special::QuitInLevel) t.quitAt = random_.range(8.0f, 50.0f);
    if (special == Special::Dawdle) {
        t.dawdleAt = random_.range(10.0f, 60.0f);
        t.ads = deal(weathers_, kOfferWeathers);
        t.videoPresses = random_.range(1, 3);
        t.declines = random_.range(0, 2) == 0;
        // Misbehaving ads send rewards after the close: the hurried player is the one who
        // declines before such a reward arrives.
        t.hurried = t.ads == AdWeather::Chaos || random_.range(0, 2) == 0;
    } else {
        const int draw = random_.range(0, 20);
        t.ads = draw < 12 ? AdWeather::Fine : draw < 17 ? AdWeather::Chaos : AdWeather::Slow;
    }
    return t;
}

std::string SoakPlan::anotherLanguage(const std::string& current) {
    for (;;) {
        const auto i =
            static_cast<std::size_t>(random_.range(0, static_cast<int>(LanguageNames::count)));
        if (LanguageNames::all[i] != current) return std::string(LanguageNames::all[i]);
    }
}

const char* SoakPlan::name(AdWeather weather) {
    switch (weather) {
        case AdWeather::Fine:
            return "fine";
        case AdWeather::Slow:
            return "slow";
        case AdWeather::PrimaryEmpty:
            return "primary-empty";
        case AdWeather::ClosedEarly:
            return "closed-early";
        case AdWeather::NoVideo:
            return "no-video";
        case AdWeather::FallbackFails:
            return "fallback-fails";
        case AdWeather::Chaos:
            return "chaos";
    }
    return "?";
}

}  // namespace lv
