// The bytes of a web download, as any server may send them, through the picture decoder.
// The decoder's library is compiled in here from the same header the system library is built
// from, so its code is instrumented too: its definitions take the place of the shared library's,
// and the fuzzer sees into the decoder instead of only its front door.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma clang diagnostic pop

#include "FuzzSupport.h"
#include "platform/web/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto image = lv::ImageDecoder::decode(data, size, &why);
    if (!image) {
        if (why.empty()) lv::fuzz::broken("a refused image gives no reason");
        return 0;
    }
    if (image->width <= 0 || image->height <= 0 || image->width > lv::ImageDecoder::kMaxSide ||
        image->height > lv::ImageDecoder::kMaxSide) {
        lv::fuzz::broken("a decoded image is outside the size limits");
    }
    if (image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4u) {
        lv::fuzz::broken("the pixels do not fill the picture");
    }
    return 0;
}
