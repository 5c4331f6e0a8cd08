/*
 * Decodes image bytes held in memory into RGBA pixels through stb_image. The checks run from cheap
 * to costly: length, header, dimensions, then the full decode.
 */
#include "platform/web/ImageDecoder.h"

#include <climits>
#include <cstring>

// The implementation lives in Debian's libstb; only the declarations are wanted here.
#include <stb/stb_image.h>

namespace lv {

namespace {
void setWhy(std::string* why, const char* text) {
    if (why) *why = text;
}
}  // namespace

std::optional<DecodedImage> ImageDecoder::decode(const std::uint8_t* data, std::size_t size,
                                                 std::string* why) {
    if (!data || size == 0) {
        setWhy(why, "no bytes");
        return std::nullopt;
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (size > static_cast<std::size_t>(INT_MAX)) {
        setWhy(why, "too many bytes");
        return std::nullopt;
    }
    const int length = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    // Reads only the header, so the dimensions are known before pixels are allocated.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        setWhy(why, "not an image");
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        setWhy(why, "image too large");
        return std::nullopt;
    }
    // The final 4 forces RGBA output whatever the file holds; `channels` still receives the file's
    // own count.
    unsigned char* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        setWhy(why, "image damaged");
        return std::nullopt;
    }
    DecodedImage image;
    image.width = w;
    image.height = h;
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
    image.rgba.assign(pixels, pixels + bytes);
    // The pixels belong to stb_image and are released once copied.
    stbi_image_free(pixels);
    return image;
}

}  // namespace lv
