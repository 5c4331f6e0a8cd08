#pragma once

#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lv::test {

// A PNG file of the given RGBA pixels (rows from the top), made with libstb's writer.
inline std::string pngBytes(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

// Three by two pixels, each a different colour.
inline const std::vector<std::uint8_t>& samplePixels() {
    static const std::vector<std::uint8_t> pixels = {
        255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,
        10,  20, 30, 255, 40, 50,  60, 128, 70, 80, 90,  0,
    };
    return pixels;
}

}  // namespace lv::test
