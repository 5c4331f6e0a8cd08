#include "level/ContinueResets.h"

#include <array>

#include "engine/core/Log.h"

namespace lv {

namespace {

// A fixed table: registration happens during static initialisation, before anything could
// own a container safely.
struct Table {
    std::array<ContinueResets::Reset, ContinueResets::capacity> resets{};
    std::size_t count = 0;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

bool ContinueResets::add(Reset reset) {
    Table& t = table();
    if (!reset) return false;
    for (std::size_t i = 0; i < t.count; ++i) {
        if (t.resets[i] == reset) return true;
    }
    if (t.count == capacity) {
        Log::warn("ContinueResets: no room for another damage flag");
        return false;
    }
    t.resets[t.count++] = reset;
    return true;
}

void ContinueResets::runAll() {
    Table& t = table();
    for (std::size_t i = 0; i < t.count; ++i) t.resets[i]();
}

}  // namespace lv
