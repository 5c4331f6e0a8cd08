#pragma once

#include <cstdint>

namespace lv {

// A stable name for a game object that outside libraries (physics user pointers) can carry
// without knowing any game type. A stale handle resolves to nothing.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool valid() const { return generation != 0; }
    bool operator==(const ObjectHandle&) const = default;
};

}  // namespace lv
