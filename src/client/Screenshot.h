#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lv {

// Reads back what GL drew and writes it as a PNG.
class Screenshot {
public:
    // The current read buffer, `width` x `height`, as RGBA with the top row first.
    static void read(int width, int height, std::vector<std::uint8_t>& rgba);
    static bool savePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
                        int width, int height);
    // A free name in `dir`: loamvale-<n>.png.
    static std::filesystem::path nextName(const std::filesystem::path& dir);
};

}  // namespace lv
