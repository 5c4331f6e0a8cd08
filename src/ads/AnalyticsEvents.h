#pragma once

#include <string>

namespace lv {

class Component;

// The analytics event names the screens log, and the one way to log them.
class AnalyticsEvents {
public:
    static constexpr char PlayBtn[] = "A_001_PlayBtn";
    static constexpr char Exit[] = "A_002_Exit";
    static constexpr char FreeCash[] = "A_003_FreeCash";
    static constexpr char ShopVisit[] = "A_004_ShopVisit";
    static constexpr char Setting[] = "A_005_Setting";
    static constexpr char RateUs[] = "A_006_RateUs";
    static constexpr char SpinWheel[] = "A_007_SpinWheel";
    static constexpr char DailyRewards[] = "A_008_DailyRewards";
    static constexpr char MainMenuSceneLoaded[] = "A_009_MainMenuSceneLoaded";
    static constexpr char LevelSelectionSceneLoaded[] = "B_051_LevelSelectionSceneLoaded";
    static constexpr char GarageSceneLoaded[] = "C_023_GarageSceneLoaded";
    static constexpr char GamePlaySceneloaded[] = "E_051_GamePlaySceneloaded";

    // "E_00<n>_Level<n>Completed": always "00" before the number, so level 12 gives
    // E_0012_Level12Completed.
    static std::string levelCompleted(int level);
    // "D_00<n>_Level<n>Failed".
    static std::string levelFailed(int level);

    // Logs through the platform's analytics; without one the event is dropped with a log line.
    static void log(const Component& from, const std::string& name);
};

}  // namespace lv
