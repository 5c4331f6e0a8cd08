#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace lv {

// What a soak does to the game and when, all drawn from its seed so that a run can be replayed.
// Once per level one special upset is dealt from a shuffled deck (so every kind comes up within
// a few levels whatever the seed); every try of a level also gets its pauses, maybe a language
// change, and the weather of the ads.
class SoakPlan {
public:
    enum class Special { None, RestartLevel, QuitInLevel, QuitAtMap, LanguageInMenu, Dawdle };
    // How the ads behave for a try. The fuel offer's video is loaded as the level starts, so the
    // weather is set before the level's scene loads.
    enum class AdWeather { Fine, Slow, PrimaryEmpty, ClosedEarly, NoVideo, FallbackFails, Chaos };

    struct Pause {
        double at = 0.0;    // seconds into the try
        double hold = 0.0;  // how long the pause panel stays up
    };
    struct Try {
        AdWeather ads = AdWeather::Fine;
        std::vector<Pause> pauses;
        double languageAt = -1.0;  // a language change during the level, -1 for none
        std::string language;
        double restartAt = -1.0;  // the level's restart button
        double quitAt = -1.0;     // the game quit in the middle of the level
        double dawdleAt = -1.0;   // from here on the player idles until the fuel runs out
        int videoPresses = 1;     // how often the player asks for the video before giving up
        bool declines = false;    // after that: "no thanks" rather than waiting out the countdown
        bool hurried = false;     // "no thanks" the moment a video ends without the level going on
    };

    explicit SoakPlan(unsigned seed);

    // The special upset of the next level.
    Special nextLevel();
    // A try of the level: the first carries the level's special upset, later ones none.
    Try nextTry(Special special);
    std::string anotherLanguage(const std::string& current);
    // A fresh seed for a new launch of the game, so that launches do not repeat each other.
    unsigned nextLaunchSeed() { return random_.next(); }

    static const char* name(AdWeather weather);

private:
    template <class T>
    T deal(std::vector<T>& deck, const std::vector<T>& full);

    Random random_;
    std::vector<Special> specials_;
    std::vector<AdWeather> weathers_;
};

}  // namespace lv
