/*
 * Finds a recipe by name in a linear search and runs it; the first match wins.
 */
#include "client/geometry/ModelRecipe.h"

#include "client/geometry/MeshBuilder.h"

namespace lv::models {

bool buildFrom(std::span<const ModelRecipe> recipes, std::string_view name, MeshData& out) {
    for (const ModelRecipe& recipe : recipes) {
        if (recipe.name != name) continue;
        // A fresh builder for each model keeps placement and colour from leaking between recipes.
        // Shading follows make(), once all vertices exist.
        MeshBuilder b;
        recipe.make(b);
        if (recipe.shadeHeight > 0.0f)
            b.occludeBelow(0.0f, recipe.shadeHeight, recipe.shadeStrength);
        out = b.finish();
        return true;
    }
    return false;
}

void namesOf(std::span<const ModelRecipe> recipes, std::vector<std::string>& out) {
    for (const ModelRecipe& recipe : recipes) out.emplace_back(recipe.name);
}

}  // namespace lv::models
