#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/web/DecodedImage.h"

namespace lv {

// Pictures made while the game runs (downloaded, or decoded from bytes a scene carries), kept
// under asset names that materials use as their main texture. The drawing client looks names up
// here when they are not among the shipped textures. One per engine:
// engine.services().getOrCreate<RuntimeTextures>().
class RuntimeTextures {
public:
    // Keeps the picture under a new name starting with "runtime/<label>#" and returns the name.
    std::string add(std::string_view label, DecodedImage image);
    const DecodedImage* find(std::string_view name) const;
    void remove(std::string_view name);
    std::size_t size() const { return images_.size(); }

private:
    std::uint64_t next_ = 1;
    std::map<std::string, DecodedImage, std::less<>> images_;
};

}  // namespace lv
