#pragma once

// The values the game stores under some of the keys of ProgressKeys.h, named once. Like the keys,
// they must match what earlier versions of the game stored.
namespace lv::ProgressCodes {

// A one-off marker that has been set: a vehicle owned (`gadi<n>`), a level's booster taken
// (`AttachDettach<n>`, `AutoPArk<n>`, `ProgressBooster<n>`), the game rated (`Rate_us`).
inline constexpr int yes = 2;

// `RespawnPref`: the offer the respawn panel makes, set by what ended the run.
namespace RespawnPref {
inline constexpr int repair = 2;  // the machine is damaged
inline constexpr int refuel = 5;  // the tank ran out
inline constexpr int none = 50;   // a level starts, or a continue has been given
}  // namespace RespawnPref

// `Sound` (missing means on).
namespace Sound {
inline constexpr int on = 2;
inline constexpr int off = 3;
}  // namespace Sound

// `MusicOnOff` (missing means on).
namespace MusicOnOff {
inline constexpr int on = 1;
inline constexpr int off = 2;
}  // namespace MusicOnOff

// `OtherThanAttach`: the kind of level the level map opened.
namespace OtherThanAttach {
inline constexpr int droneOrDirect = 1;
inline constexpr int tractor = 2;
}  // namespace OtherThanAttach

}  // namespace lv::ProgressCodes
