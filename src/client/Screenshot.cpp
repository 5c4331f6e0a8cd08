/*
 * Reads the drawn pixels into memory as opaque RGBA, top row first, and writes pixels of that
 * layout to a PNG under a numbered name.
 */
#include "client/Screenshot.h"

#include <stb_image_write.h>

#include <cstring>
#include <string>
#include <system_error>

#include "client/Gl.h"
#include "engine/core/Log.h"

namespace lv {

void Screenshot::read(int width, int height, std::vector<std::uint8_t>& rgba) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    // Rows are packed with no padding, to match the buffer's size; an alignment of 8 would pad
    // rows of odd width and write past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows start at the bottom; images start at the top.
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends inwards: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    // The window has no use for alpha; a PNG with holes in it would look broken.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool Screenshot::savePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
                         int width, int height) {
    std::error_code ec;
    // An error here is not reported by itself; the write below then fails and logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::warn("could not write the screenshot " + file.string());
        return false;
    }
    Log::info("screenshot saved to " + file.string());
    return true;
}

std::filesystem::path Screenshot::nextName(const std::filesystem::path& dir) {
    // Takes the first gap: with 1 and 3 present it gives 2. The name is not reserved until a file
    // is written.
    for (int n = 1;; ++n) {
        auto candidate = dir / ("loamvale-" + std::to_string(n) + ".png");
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

}  // namespace lv
