#pragma once

#include <string_view>
#include <vector>

namespace lv {

// The surfaces the client paints in code, as square RGBA pixels that tile seamlessly: grass,
// cultivated soil in furrows, stubble, ripe crop, a lush sprayed crop, a gravel track, water,
// road, wood and a plain grain. Each comes from a fixed hash, so every run and machine makes the
// same pixels. Made once at start-up, never per frame.
class GroundTextures {
public:
    // `kind` is one of TextureLibrary's kinds; an unknown one is the plain grain.
    static std::vector<unsigned char> make(std::string_view kind, int size);
    // Noise that breaks up the repeat of a ground texture: red a broad patchiness, green a
    // finer one, blue and alpha a grain of a few centimetres, all tiling.
    static std::vector<unsigned char> variation(int size);
};

}  // namespace lv
