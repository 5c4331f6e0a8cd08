/*
 * Keeps one builder per scene name in an ordered map, so names come out sorted and lookups by
 * string_view need no temporary string.
 */
#include "engine/core/SceneRegistry.h"

namespace lv {

void SceneRegistry::add(std::string name, Builder builder) {
    // Adding a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

const SceneRegistry::Builder* SceneRegistry::find(std::string_view name) const {
    auto it = builders_.find(name);
    // Points into a map node, which later additions do not move.
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders_) out.push_back(name);
    return out;
}

}  // namespace lv
