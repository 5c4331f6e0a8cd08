#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Renderer;
struct WebImageResult;

// A billboard showing a picture from the web on its own renderer, and a picture the scene
// carries as bytes on another renderer. The address comes from the settings
// ("web.scenery_texture") when they have one, else from the scene. A download that fails keeps
// the texture the renderer had.
class Rendeingonline : public Component {
    LV_COMPONENT(Rendeingonline)
public:
    static constexpr char kUrlSetting[] = "web.scenery_texture";

    std::string url;
    std::string imageTA;  // the bytes of an image file
    Renderer* Newwcube = nullptr;

    void start() override;
    void onDestroy() override;

private:
    void downloaded(WebImageResult& result);
    void showCarriedImage();
    void forget();

    // A copy (instantiate) starts its own download and owns none of the original's textures.
    struct Owned {
        Owned() = default;
        Owned(const Owned&) {}
        Owned& operator=(const Owned&) { return *this; }
        std::uint64_t request = 0;
        std::vector<std::string> textures;
    };
    Owned owned_;
};

}  // namespace lv
