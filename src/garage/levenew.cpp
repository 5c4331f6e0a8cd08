/*
 * Runs the level map from its first setup to the delayed scene load. At start it numbers the
 * buttons and unlocks them as far as the stored progress goes. A press goes through chooseLevel,
 * which raises the loading cover and stores the level; levelclickall then has
 * CheckDroneAndTractorLevel read that level back and schedule the matching load. The SceneDelay
 * steps record the vehicle mode in the store and request the scene, so mode and level reach the
 * next scene through the store.
 */
#include "garage/levenew.h"

#include <charconv>

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/LevelTable.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

constexpr float kLoadDelay = 10.6f;
constexpr char kGarageScene[] = "CarSelection";

// C#-style int parsing of a control's name: the whole text, an optional sign, digits only.
int parseName(const std::string& name) {
    int value = 0;
    const char* first = name.data();
    const char* last = first + name.size();
    // std::from_chars takes a minus sign but not a plus, so a leading plus is stepped over first.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Text left over after the digits counts as a failure, so "12" gives 12 while "12a", an empty
    // name and a number too large for int all give 0.
    if (ec != std::errc() || ptr != last || first == last) {
        Log::warn("level map: the pressed control's name '" + name + "' is not a number");
        return 0;
    }
    return value;
}

}  // namespace

LV_REFLECT(levenew)

void levenew::reflect(TypeBuilder<levenew>& t) {
    // SceneDelay4 has two overloads, so the cast picks the one without arguments.
    // CheckDroneAndTractorLevel schedules SceneDelay1 and SceneDelay2 by name as text, so renaming
    // either must reach that call too.
    t.field(LV_MEMBER(levenew, btn))
        .field(LV_MEMBER(levenew, img))
        .field(LV_MEMBER(levenew, LoadingObj))
        .field(LV_MEMBER(levenew, AudioSrce))
        .field(LV_MEMBER(levenew, Coinss))
        .field(LV_MEMBER(levenew, LevelImages))
        .field(LV_MEMBER(levenew, Clearupto))
        .field(LV_MEMBER(levenew, LevelName))
        .field(LV_MEMBER(levenew, tempValOfClick))
        .field(LV_MEMBER(levenew, j))
        .field(LV_MEMBER(levenew, tmp))
        .op(LV_MEMBER(levenew, levelclickall))
        .op(LV_MEMBER(levenew, levelclickallNew))
        .op(LV_MEMBER(levenew, back))
        .op(LV_MEMBER(levenew, CheckDroneAndTractorLevel))
        .op(LV_MEMBER(levenew, SettingLevelSprite))
        .op(LV_MEMBER(levenew, SceneDelay1))
        .op(LV_MEMBER(levenew, SceneDelay2))
        .op(LV_MEMBER(levenew, SceneDelay3))
        .op("SceneDelay4", static_cast<void (levenew::*)()>(&levenew::SceneDelay4))
        .op(LV_MEMBER(levenew, SceneDelay5));
}

void levenew::start() {
    ProgressStore& store = Platform::storeOf(*this);

    // The number is added to the text the scene gave the label, so "Level" on btn[2] becomes
    // "Level 3". This must run once per label, since a second pass would add the number again.
    for (std::size_t k = 0; k < btn.size(); ++k) {
        Text* label = nullptr;
        if (btn[k] && btn[k]->gameObject().childCount() > 0) {
            label = btn[k]->gameObject().child(0)->getComponent<Text>();
        }
        if (!label) {
            Log::warn("level map: button " + std::to_string(k + 1) + " has no label");
            continue;
        }
        label->text = label->text + " " + std::to_string(k + 1);
    }

    AdsCalls::call("garage", &AdsManager::HidingAllBanner);
    store.setInt(ProgressKeys::toshop, 1);
    AdsCalls::call("garage", &AdsManager::Onbannerrectanglehideleftright);
    AdsCalls::call("garage", &AdsManager::Onbannerhidetop);

    // A new player starts with level 1 as the highest open level, which makes the unlocking loop
    // below run zero times.
    if (!store.hasKey(ProgressKeys::clear)) store.setInt(ProgressKeys::clear, 1);

    const int sound = store.getInt(ProgressKeys::Sound);
    // A stored value that is neither on nor off leaves the volume as the scene set it.
    if (AudioSrce && sound == ProgressCodes::Sound::on) AudioSrce->setVolume(1.0f);
    if (AudioSrce && sound == ProgressCodes::Sound::off) AudioSrce->setVolume(0.0f);

    AdsCalls::call("garage", &AdsManager::Onbannerhidetop);
    AdsCalls::call("garage", &AdsManager::Onbannerrectanglehideleftright);
    AdsCalls::call("garage", &AdsManager::OnShowBannerbottomLeft);

    AudioListener::setPause(engine(), false);

    Clearupto = store.getInt(ProgressKeys::clear);
    // Each pass opens the level after i + 1. With Clearupto at 3, i takes 0 and 1: img[0] and
    // img[1] are hidden, and btn[1] and btn[2], levels 2 and 3, become pressable. btn[0] is not
    // touched here.
    for (int i = 0; i + 1 < Clearupto; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k < img.size() && img[k]) img[k]->gameObject().setActive(false);
        // An empty entry inside the list is passed over and the loop goes on; only running off the
        // end of the list stops it.
        if (k + 1 < btn.size() && btn[k + 1]) {
            btn[k + 1]->interactable = true;
        } else if (k + 1 >= btn.size()) {
            break;  // more levels cleared than the map has buttons
        }
        j = i;
        tmp = i;
    }

    if (Coinss) Coinss->text = std::to_string(store.getInt(ProgressKeys::coins));

    AdsCalls::call("garage", &AdsManager::DelayAllAds);
    AnalyticsEvents::log(*this, AnalyticsEvents::LevelSelectionSceneLoaded);
}

void levenew::onDestroy() {
    // Takes down the adaptive banner that chooseLevel puts up for the loading time.
    if (AdsManager* ads = AdsCalls::current("garage")) ads->HideAdaptiveBanner();
}

// The part both click operations share: it covers the screen, switches the banners and stores the
// level, but schedules no load.
void levenew::chooseLevel(int n) {
    if (LoadingObj) {
        LoadingObj->setActive(true);
    } else {
        Log::warn("level map has no loading cover");
    }
    AdsCalls::call("garage", &AdsManager::ShowAdaptiveBanner);
    AdsCalls::call("garage", &AdsManager::Onbannerhidetop);
    AdsCalls::call("garage", &AdsManager::OnbannerhidebottomLeft);
    AdsCalls::call("garage", &AdsManager::Onloadinggame);

    LevelName = std::to_string(n);
    // The engine's click does not say which control it came from; the control bound to level n
    // is its button, named with the level number.
    const auto k = static_cast<std::size_t>(n - 1);
    // For n = 0 the subtraction wraps to a huge index, so n >= 1 is tested before k is used.
    if (n >= 1 && k < btn.size() && btn[k]) tempValOfClick = parseName(btn[k]->gameObject().name());

    ProgressStore& store = Platform::storeOf(*this);
    // LevelReal is what CheckDroneAndTractorLevel reads back, and LevelScene is what SceneDelay3
    // loads, so both must be written before either runs.
    store.setInt(ProgressKeys::LevelReal, n);
    store.setInt(ProgressKeys::Level, n);
    store.setInt(ProgressKeys::LevelScene, n);
}

void levenew::levelclickall(int valueofint) {
    chooseLevel(valueofint);
    CheckDroneAndTractorLevel();
    ProgressStore& store = Platform::storeOf(*this);
    store.setInt(ProgressKeys::Level, store.getInt(ProgressKeys::LevelReal));
}

// Unlike levelclickall, this only stores the level and raises the cover; it does not schedule a
// load.
void levenew::levelclickallNew(int valueofint) {
    chooseLevel(valueofint);
    ProgressStore& store = Platform::storeOf(*this);
    store.setInt(ProgressKeys::Level, store.getInt(ProgressKeys::LevelReal));
}

void levenew::CheckDroneAndTractorLevel() {
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    const auto kind = LevelTable::kind(level);
    if (!kind) {
        Log::warn("level map: level " + std::to_string(level) + " has no scene; nothing is loaded");
        return;
    }
    if (*kind == LevelTable::Kind::Direct) {
        // The result is dereferenced without a check, so LevelTable has to give a scene number for
        // every Direct level.
        startSequence(SceneDelay4(*LevelTable::sceneNumberForLevel(level)));
    } else if (*kind == LevelTable::Kind::Drone) {
        invoke("SceneDelay1", kLoadDelay);
    } else {
        invoke("SceneDelay2", kLoadDelay);
    }
}

void levenew::SceneDelay1() {
    // Drone and tractor levels open the same garage scene, so this value is what tells the two
    // apart.
    Platform::storeOf(*this).setInt(ProgressKeys::OtherThanAttach,
                                    ProgressCodes::OtherThanAttach::droneOrDirect);
    engine().loadSceneAsync(kGarageScene);
}

void levenew::SceneDelay2() {
    Platform::storeOf(*this).setInt(ProgressKeys::OtherThanAttach,
                                    ProgressCodes::OtherThanAttach::tractor);
    engine().loadSceneAsync(kGarageScene);
}

void levenew::SceneDelay3() {
    ProgressStore& store = Platform::storeOf(*this);
    store.setInt(ProgressKeys::OtherThanAttach, ProgressCodes::OtherThanAttach::droneOrDirect);
    // The scene's name is the stored number as text, so a LevelScene of 7 loads "7".
    engine().loadSceneAsync(std::to_string(store.getInt(ProgressKeys::LevelScene)));
}

void levenew::SceneDelay4() {
    Platform::storeOf(*this).setInt(ProgressKeys::OtherThanAttach,
                                    ProgressCodes::OtherThanAttach::droneOrDirect);
    engine().loadSceneAsync("12");
}

void levenew::SceneDelay5() {
    Platform::storeOf(*this).setInt(ProgressKeys::OtherThanAttach,
                                    ProgressCodes::OtherThanAttach::droneOrDirect);
    engine().loadSceneAsync("13");
}

// The number is taken by value, so the coroutine keeps its own copy across the wait.
Sequence levenew::SceneDelay4(int a) {
    co_await waitSeconds(kLoadDelay);
    engine().loadSceneAsync(std::to_string(a));
    Platform::storeOf(*this).setInt(ProgressKeys::OtherThanAttach,
                                    ProgressCodes::OtherThanAttach::droneOrDirect);
}

void levenew::back() {
    if (AudioSrce) AudioSrce->Play();
    engine().loadSceneAsync("MainMenu");
    AdsCalls::call("garage", &AdsManager::OnbannerhidebottomLeft);
}

void levenew::SettingLevelSprite() {
    for (std::size_t k = 1; k < 50 && k < btn.size(); ++k) {
        // Pictures 1 to 12 repeat along the buttons: k = 1 gives 1, k = 12 gives 12 and k = 13
        // gives 1 again. The first button keeps its own picture.
        const std::size_t picture = (k - 1) % 12 + 1;
        if (!btn[k] || picture >= LevelImages.size()) continue;
        if (Image* image = btn[k]->gameObject().getComponent<Image>())
            image->sprite = LevelImages[picture];
    }
}

}  // namespace lv
