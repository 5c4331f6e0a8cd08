// The level's outcome and the ways out of it: statistics, clear, fail, next level, skip,
// restart and back to the level map.
#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/LevelTable.h"
#include "level/GameLogic.h"
#include "level/LevelClock.h"
#include "level/LevelStatistics.h"
#include "level/LevelTexts.h"
#include "platform/Platform.h"
#include "platform/localization/LocalizedText.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressBatch.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

// The fail screen's reason, a term of the translation table; a fail the controller cannot
// explain says just that the level failed.
const char* failReasonTerm(int reason) {
    // Code 1 is also what FailedCanvasShow compares against to pick its time-over message, so the
    // numbering has to stay the same in both places.
    switch (reason) {
        case 1:
            return "Time ran out";
        case 2:
            return "Vehicle damaged";
        case 3:
            return "Out of fuel";
        default:
            return "Level Failed";
    }
}

}  // namespace

// Puts one text into two slots. Each slot is checked by itself, so a scene with a shorter list or
// an empty entry still gets the other one filled.
void GameLogic::setStats(std::size_t first, std::size_t second, const std::string& text) {
    for (std::size_t i : {first, second}) {
        if (i < StatsToShow.size() && StatsToShow[i]) StatsToShow[i]->text = text;
    }
}

// Slot 0 gets the current coins on every call, but the star, time, damage and gauge are written
// once. Later calls therefore refresh the money without changing the result the player was first
// shown.
void GameLogic::ShowMeStats() {
    const std::string coins = std::to_string(Platform::storeOf(*this).getInt(ProgressKeys::coins));
    if (!StatsToShow.empty() && StatsToShow[0]) StatsToShow[0]->text = coins;
    if (!oneimeStat) {
        // Without a damage image the level counts as undamaged, both for the star and for the
        // text.
        const float damage = DamageImage ? DamageImage->fillAmount() : 0.0f;
        const int star = LevelStatistics::starFor(timer, damage);
        // A negative result means that no star is lit. Otherwise the number is an index into
        // GamesStars.
        if (star >= 0) {
            const auto index = static_cast<std::size_t>(star);
            if (index < GamesStars.size() && GamesStars[index]) {
                GamesStars[index]->setActive(true);
            } else {
                Log::warn("GameLogic: the scene has no star " + std::to_string(star));
            }
        }
        // Each figure goes to a slot and to its twin four places on: coins to 0 and 4, time to 1
        // and 5, damage to 2 and 6, the gauge to 3 and 7.
        setStats(0, 4, coins);
        setStats(1, 5, LevelClock::format(minutes, second));
        setStats(2, 6, LevelStatistics::damageText(damage));
        Image* gauge = nullptr;
        if (ImgAnimator) gauge = ImgAnimator->gameObject().getComponent<Image>();
        setStats(3, 7, LevelStatistics::gaugeText(gauge ? gauge->fillAmount() : 0.0f));
        oneimeStat = true;
    }
    invoke("statsShowDelay", 0.5f);
}

void GameLogic::statsShowDelay() {
    // Coins added after the first write (the coin doubling) show up here.
    setStats(0, 4, std::to_string(Platform::storeOf(*this).getInt(ProgressKeys::coins)));
}

void GameLogic::ClearCanvasShow() {
    // Read once at the start, so the reward, the unlock and the analytics event all refer to the
    // same level.
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    closeContinueOffer();
    ShowMeStats();
    invoke("statsShowDelay", 0.5f);
    // FailedCanvasShow uses the same flag, so the first outcome wins. A clear reported after a
    // fail, or a second clear, pays no coins and unlocks nothing.
    if (!onceTimeComp) {
        ShowMeStats();
        playOneShot(LevelClear);
        engine().time().timeScale = 1.0f;
        {
            // The coins and the unlocked level of a clear are kept together or not at all.
            ProgressStore& store = Platform::storeOf(*this);
            ProgressBatch batch(store);
            // Has to be read before the reward is added, because ClearCanvasDelay hands it to the
            // coin count as the earlier amount.
            coinsBeforeClear_ = store.getInt(ProgressKeys::coins);
            // The reward is 50 coins per level number, so level 3 adds 150 and level 10 adds 500.
            // The LL suffix makes the product long long, so it cannot overflow an int before
            // CoinSum::add receives it.
            store.setInt(ProgressKeys::coins,
                         CoinSum::add(store.getInt(ProgressKeys::coins), level * 50LL));
            // Clearing the furthest open level opens the next one, so with clear at 8, level 8
            // raises it to 9. Replaying level 5 leaves it at 8.
            if (store.getInt(ProgressKeys::clear) == level)
                store.setInt(ProgressKeys::clear, level + 1);
        }
        // Runs after the batch has closed, so slot 0 now shows the total with the reward.
        ShowMeStats();
        invoke("ClearCanvasDelay", 1.3f);
        onceTimeComp = true;
    }
    AnalyticsEvents::log(*this, AnalyticsEvents::levelCompleted(level));
}

// Second half of a clear, 1.3 seconds after the first. The clear screen is switched on before the
// stars are revealed and the coins counted, since both play on it.
void GameLogic::ClearCanvasDelay() {
    ShowMeStats();
    setVehicleObjectActive(false);
    setActive(MainCanvas, false, "MainCanvas");
    setActive(FailedCanvas, false, "FailedCanvas");
    setActive(PauseCanvas, false, "PauseCanvas");
    setActive(ClearCanvas, true, "ClearCanvas");
    outcome_.revealStars(GamesStars);
    outcome_.countCoins(StatsToShow.empty() ? nullptr : StatsToShow[0], CoinCounter,
                        coinsBeforeClear_);
    if (AdsManager* a = ads()) {
        a->Onlevelcomplete();
        a->OnShowBannerRectanagleLeft();
        a->OnShowBannerTopLeft();
        a->Onbannerhidetop();
    }
}

void GameLogic::FailedCanvasShow() {
    Platform* p = platform();
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    closeContinueOffer();
    ShowMeStats();
    invoke("statsShowDelay", 0.5f);
    // Skipped if the level has already been cleared or lost, so a late fail cannot replace the
    // clear screen.
    if (!onceTimeComp) {
        ShowMeStats();
        // Near the end there is nothing left to skip to.
        if (Platform::storeOf(*this).getInt(ProgressKeys::clear) >= 48)
            setActive(SkipButton, false, "SkipButton");
        setVehicleObjectActive(false);
        // Sets the clip now. Playback starts further down, once the message is in place.
        if (AudioSrce) AudioSrce->clip = LevelFail;
        // The respawn description label doubles as a work area: the translated message is chosen
        // into it and then copied to the fail screen's own label.
        if (DescriptionOfRespawn) {
            if (p && p->localization && p->shaper) {
                const TextSet& message =
                    ReasonOfLevelFailed == 1 ? LevelTexts::timeOver() : LevelTexts::playerDamaged();
                LocalizedText::choose(*p->localization, *p->shaper, message,
                                      DescriptionOfRespawn->text);
            }
            // The label is found by position, as the child at index 2, so reordering the children
            // of FailedCanvas would send the message elsewhere.
            GameObject* label = FailedCanvas ? FailedCanvas->child(2) : nullptr;
            Text* text = label ? label->getComponent<Text>() : nullptr;
            if (text) {
                text->text = DescriptionOfRespawn->text;
            } else {
                Log::warn("GameLogic: the fail screen has no message label");
            }
        } else {
            Log::warn("GameLogic: no DescriptionOfRespawn; the fail screen keeps its message");
        }
        if (FailReason) FailReason->term = failReasonTerm(ReasonOfLevelFailed);
        if (AudioSrce) AudioSrce->Play();
        setActive(MainCanvas, false, "MainCanvas");
        setActive(FailedCanvas, true, "FailedCanvas");
        setActive(PauseCanvas, false, "PauseCanvas");
        setActive(ClearCanvas, false, "ClearCanvas");
        setActive(RespawnPanel, false, "RespawnPanel");
        engine().time().timeScale = 1.0f;
        AdsManager* a = ads();
        if (a) {
            a->OnShowBannerRectanagleLeft();
            a->OnShowBannerTopLeft();
            a->Onbannerhidetop();
        }
        // From here on BackToGame ignores a late continue.
        onceTimeComp = true;
        if (a) a->OnlevelFail();
    }
    if (AdsManager* a = ads()) {
        a->HideBannerTopLeft();
        a->Onbannerhidetop();
    }
    AnalyticsEvents::log(*this, AnalyticsEvents::levelFailed(level));
}

// Check 0 goes back into the paused level, and 1 leaves it for the next one. Any other value does
// no more than hide the rectangle banners.
void GameLogic::Resume(int Check) {
    if (Check == 0) {
        setVehicleObjectActive(true);
        playOneShot(UiSound);
        engine().time().timeScale = 1.0f;
        invoke("cameraChangeResume", 0.1f);
        setActive(MainCanvas, true, "MainCanvas");
        setActive(FailedCanvas, false, "FailedCanvas");
        setActive(PauseCanvas, false, "PauseCanvas");
        setActive(ClearCanvas, false, "ClearCanvas");
        setImgAnimatorSpeed(1.0f);
        if (AdsManager* a = ads()) {
            a->OnShowBannerTop();
            a->HideBannerTopLeft();
        }
    } else if (Check == 1) {
        playOneShot(UiSound);
        setImgAnimatorSpeed(1.0f);
        CheckDroneAndTractorLevel();
    }
    if (AdsManager* a = ads()) a->Onbannerrectanglehideleftright();
}

void GameLogic::LevelSkip() {
    // The unlock must come before CheckDroneAndTractorLevel, which moves LevelReal on. With level
    // and clear both at 5, clear becomes 6 first and LevelReal follows. No coins are paid.
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    if (Platform::storeOf(*this).getInt(ProgressKeys::clear) == level)
        Platform::storeOf(*this).setInt(ProgressKeys::clear, level + 1);
    setVehicleObjectActive(false);
    CheckDroneAndTractorLevel();
}

void GameLogic::CheckDroneAndTractorLevel() {
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal) + 1;
    // Both counters are saved before the scene is looked up, so they have moved on even when the
    // table has no scene for the new level.
    Platform::storeOf(*this).setInt(ProgressKeys::LevelReal, level);
    Platform::storeOf(*this).setInt(ProgressKeys::Level,
                                    Platform::storeOf(*this).getInt(ProgressKeys::Level) + 1);
    if (const auto sceneNumber = LevelTable::sceneNumberForLevel(level)) {
        startSequence(SceneDelay4(*sceneNumber));
    } else {
        Log::info("GameLogic: no level after " + std::to_string(level - 1));
    }
}

// The number is taken by value, so the sequence keeps its own copy across the wait, after the
// caller has returned. Scenes are named by their number: 12 loads "12".
Sequence GameLogic::SceneDelay4(int sceneNumber) {
    co_await waitSeconds(0.1f);
    engine().loadScene(std::to_string(sceneNumber));
}

void GameLogic::Restart() {
    // Stored before the reload, so the flag is already in place when the same scene starts again.
    Platform::storeOf(*this).setInt(ProgressKeys::Respawn, 1);
    playOneShot(UiSound);
    engine().loadScene(scene().name());
    if (AdsManager* a = ads()) a->Onbannerrectanglehideleftright();
}

void GameLogic::GoToMainMenu() {
    // The time scale belongs to the engine, not to the level, so it is put back to 1 before
    // leaving for the map.
    engine().time().timeScale = 1.0f;
    playOneShot(UiSound);
    if (AdsManager* a = ads()) a->OnHomeButton();
    engine().loadScene("LevelSelect");
    if (AdsManager* a = ads()) a->Onbannerrectanglehideleftright();
}

}  // namespace lv
