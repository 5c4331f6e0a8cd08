#include "foundations/LevelTable.h"

#include <array>

namespace lv {

namespace {
constexpr std::array<int, LevelTable::rows> kSceneOfRow = {4, 1, 7, 2, 15, 3, 9, 8, 10, 11, 12, 13};
}

std::optional<int> LevelTable::row(int level) {
    if (level < firstLevel || level > lastLevel) return std::nullopt;
    return (level - 1) % rows + 1;
}

int LevelTable::sceneNumberOfRow(int r) {
    return kSceneOfRow[static_cast<std::size_t>(r - 1)];
}

std::optional<int> LevelTable::sceneNumberForLevel(int level) {
    auto r = row(level);
    if (!r) return std::nullopt;
    return sceneNumberOfRow(*r);
}

std::optional<std::string> LevelTable::sceneForLevel(int level) {
    auto n = sceneNumberForLevel(level);
    if (!n) return std::nullopt;
    return std::to_string(*n);
}

std::optional<LevelTable::Kind> LevelTable::kind(int level) {
    auto r = row(level);
    if (!r) return std::nullopt;
    if (*r >= 8) return Kind::Direct;
    return (*r % 2 == 1) ? Kind::Drone : Kind::Tractor;
}

bool LevelTable::isDirect(int level) {
    return kind(level) == Kind::Direct;
}

}  // namespace lv
