#pragma once

#include <memory>
#include <string>

namespace lv {

// A sound asset: the client finds the samples by `name`; the engine only needs its length to
// know when a source has finished playing it.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds

    static std::shared_ptr<AudioClip> make(std::string name, float length) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::move(name);
        clip->length = length;
        return clip;
    }
};

}  // namespace lv
