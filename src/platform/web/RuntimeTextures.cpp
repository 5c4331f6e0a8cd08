/*
 * Stores decoded pictures under generated, unique names.
 */
#include "platform/web/RuntimeTextures.h"

#include <utility>

namespace lv {

std::string RuntimeTextures::add(std::string_view label, DecodedImage image) {
    std::string name = "runtime/";
    name += label;
    name += '#';
    // The counter only rises, so label "a" added twice gives "runtime/a#1" and "runtime/a#2", and
    // removing one does not free its name for reuse.
    name += std::to_string(next_++);
    images_[name] = std::move(image);
    return name;
}

const DecodedImage* RuntimeTextures::find(std::string_view name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second;
}

void RuntimeTextures::remove(std::string_view name) {
    auto it = images_.find(name);
    if (it != images_.end()) images_.erase(it);
}

}  // namespace lv
