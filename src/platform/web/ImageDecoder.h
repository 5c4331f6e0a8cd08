#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/web/DecodedImage.h"

namespace lv {

// Turns the bytes of a PNG, JPEG, BMP, GIF or TGA file into RGBA pixels. Images past
// kMaxSide pixels on a side are refused before any pixel memory is taken, so a small file
// claiming a huge picture cannot exhaust memory. Safe to call from any thread.
class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;

    // The picture, or nothing with the reason in `why` (when given).
    static std::optional<DecodedImage> decode(const std::uint8_t* data, std::size_t size,
                                              std::string* why = nullptr);
    static std::optional<DecodedImage> decode(const std::string& bytes,
                                              std::string* why = nullptr) {
        return decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), why);
    }
};

}  // namespace lv
