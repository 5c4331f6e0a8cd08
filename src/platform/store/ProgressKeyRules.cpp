#include "platform/store/ProgressKeyRules.h"

#include <charconv>
#include <vector>

#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"

namespace lv {

namespace {

using namespace ProgressKeys;

// The longest spin moment the wheel ever writes is a date and time of a few dozen characters.
constexpr size_t kLongestMoment = 64;

struct Rule {
    std::string_view key;
    bool numbered;  // the key is a prefix followed by a number
    bool isText;
    // For integers: the accepted range, or the accepted codes when `codes` is not empty.
    long long lo;
    long long hi;
    std::vector<int> codes;
};

constexpr long long kAny = 1LL << 40;

const std::vector<Rule>& rules() {
    static const std::vector<Rule> table{
        {coins, false, false, 0, kAny, {}},
        // 51 is where the next-level step of the last level leaves the level number.
        {LevelReal, false, false, 0, 51, {}},
        {Level, false, false, 0, 51, {}},
        {LevelScene, false, false, 0, 51, {}},
        // Grows past the last level on a clear of it and on the day-9 prize; never below level 1.
        {clear, false, false, 1, kAny, {}},
        {OtherThanAttach,
         false,
         false,
         0,
         0,
         {ProgressCodes::OtherThanAttach::droneOrDirect, ProgressCodes::OtherThanAttach::tractor}},
        {gadidrone, true, false, -kAny, kAny, {}},
        {gadi, true, false, -kAny, kAny, {}},
        {car, false, false, 0, 0, {0, 2, 4, 6, 8, 10}},
        {droneindex, false, false, 0, 0, {1, 3, 5, 7, 9, 11}},
        {cardrone, false, false, 0, 5, {}},
        {RecomendedIndex, false, false, 0, 11, {}},
        {UnlockAllCarsdrone, false, false, -kAny, kAny, {}},
        {UnlockAllCars, false, false, -kAny, kAny, {}},
        {RespawnPref,
         false,
         false,
         0,
         0,
         {ProgressCodes::RespawnPref::repair, ProgressCodes::RespawnPref::refuel,
          ProgressCodes::RespawnPref::none}},
        {AttachDettach, true, false, -kAny, kAny, {}},
        {AutoPArk, true, false, -kAny, kAny, {}},
        {ProgressBooster, true, false, -kAny, kAny, {}},
        {Sound, false, false, 0, 0, {ProgressCodes::Sound::on, ProgressCodes::Sound::off}},
        {MusicOnOff,
         false,
         false,
         0,
         0,
         {ProgressCodes::MusicOnOff::on, ProgressCodes::MusicOnOff::off}},
        {Rate_us, false, false, -kAny, kAny, {}},
        {toshop, false, false, -kAny, kAny, {}},
        {firsttime, false, false, -kAny, kAny, {}},
        {HELLO, false, true, 0, kLongestMoment, {}},
        {TutorialPrefdRONE, false, false, -kAny, kAny, {}},
        {TutorialPref, false, false, -kAny, kAny, {}},
        {Respawn, false, false, -kAny, kAny, {}},
        {CurrentIndex, false, false, -kAny, kAny, {}},
        {SceneNum, false, false, -kAny, kAny, {}},
        {Fuel, false, false, -kAny, kAny, {}},
        {WatchAgain, false, false, -kAny, kAny, {}},
        {WatchTutorialAgain, false, false, -kAny, kAny, {}},
        {ProgressKeys::checkpoint, false, false, -kAny, kAny, {}},
        // `level` alone (the older map's button) and `level<i>` (the star display).
        {level, false, false, -kAny, kAny, {}},
        {level, true, false, -kAny, kAny, {}},
    };
    return table;
}

// "gadi10" is `gadi` and 10; "gadidrone3" is not `gadi` and anything. No leading zeros, as the
// game never writes them.
bool isNumbered(std::string_view key, std::string_view prefix) {
    if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
    const std::string_view digits = key.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return false;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return ec == std::errc() && end == digits.data() + digits.size() && n >= 0;
}

const Rule* ruleOf(std::string_view key) {
    for (const Rule& rule : rules()) {
        if (rule.numbered ? isNumbered(key, rule.key) : key == rule.key) return &rule;
    }
    return nullptr;
}

}  // namespace

bool ProgressKeyRules::accepts(std::string_view key, const StoredValue& value) {
    const Rule* rule = ruleOf(key);
    if (rule == nullptr) return true;
    if (rule->isText) {
        return value.kind() == StoredValue::Kind::String &&
               static_cast<long long>(value.stringValue().size()) <= rule->hi;
    }
    if (value.kind() != StoredValue::Kind::Int) return false;
    const int v = value.intValue();
    if (!rule->codes.empty()) {
        for (int code : rule->codes) {
            if (v == code) return true;
        }
        return false;
    }
    return v >= rule->lo && v <= rule->hi;
}

}  // namespace lv
