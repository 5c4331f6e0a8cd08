#pragma once

#include <string>
#include <string_view>

// Names of the progress-store keys. They are case-sensitive and must match what earlier
// versions of the game stored, so they are written here once, letter for letter.
namespace lv::ProgressKeys {

// Progress and economy.
inline constexpr char coins[] = "coins";
inline constexpr char LevelReal[] = "LevelReal";
inline constexpr char Level[] = "Level";
inline constexpr char LevelScene[] = "LevelScene";
inline constexpr char clear[] = "clear";
inline constexpr char OtherThanAttach[] = "OtherThanAttach";

// Vehicles; `gadi` and `gadidrone` are prefixes of a vehicle number.
inline constexpr char gadi[] = "gadi";
inline constexpr char gadidrone[] = "gadidrone";
inline constexpr char car[] = "car";
inline constexpr char droneindex[] = "droneindex";
inline constexpr char cardrone[] = "cardrone";
inline constexpr char RecomendedIndex[] = "RecomendedIndex";
inline constexpr char UnlockAllCars[] = "UnlockAllCars";
inline constexpr char UnlockAllCarsdrone[] = "UnlockAllCarsdrone";

// A level in progress; the last three are prefixes of a level number.
inline constexpr char RespawnPref[] = "RespawnPref";
inline constexpr char AttachDettach[] = "AttachDettach";
inline constexpr char AutoPArk[] = "AutoPArk";
inline constexpr char ProgressBooster[] = "ProgressBooster";

// Settings and one-off markers.
inline constexpr char Sound[] = "Sound";
inline constexpr char MusicOnOff[] = "MusicOnOff";
inline constexpr char Rate_us[] = "Rate_us";
inline constexpr char toshop[] = "toshop";
inline constexpr char firsttime[] = "firsttime";
inline constexpr char HELLO[] = "HELLO";
inline constexpr char TutorialPref[] = "TutorialPref";
inline constexpr char TutorialPrefdRONE[] = "TutorialPrefdRONE";

// Written but never acted upon; `level` is also the prefix of the star display's keys.
inline constexpr char Respawn[] = "Respawn";
inline constexpr char CurrentIndex[] = "CurrentIndex";
inline constexpr char SceneNum[] = "SceneNum";
inline constexpr char Fuel[] = "Fuel";
inline constexpr char WatchAgain[] = "WatchAgain";
inline constexpr char WatchTutorialAgain[] = "WatchTutorialAgain";
inline constexpr char checkpoint[] = "checkpoint";
inline constexpr char level[] = "level";

// The prefix followed by the number's decimal digits, no separator and no leading zeros:
// ("gadi", 10) is "gadi10", a different key from "gadi1".
std::string numberedKey(std::string_view prefix, int n);

}  // namespace lv::ProgressKeys

namespace lv {
using ProgressKeys::numberedKey;
}  // namespace lv
