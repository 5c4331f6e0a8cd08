/*
 * Copies a material by value, so changing the copy leaves the source alone.
 */
#include "engine/render/Material.h"

namespace lv {

std::shared_ptr<Material> Material::instance() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name += " (Instance)";
    return copy;
}

}  // namespace lv
