#pragma once

#include <cstdint>
#include <vector>

namespace lv {

// A decoded picture: 8-bit RGBA rows from the top, width * height * 4 bytes.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
};

}  // namespace lv
