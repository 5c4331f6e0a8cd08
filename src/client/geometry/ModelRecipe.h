#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/MeshData.h"

namespace lv {
class MeshBuilder;
}

namespace lv::models {

// One model of a family, by name: how it is made, and for buildings that stand on the ground
// how high the baked shade at their foot reaches and how dark it gets (a height of 0: none).
struct ModelRecipe {
    std::string_view name;
    void (*make)(MeshBuilder&);
    float shadeHeight = 0.0f;
    float shadeStrength = 0.0f;
};

// Makes the model the family's recipes name; false (and `out` untouched) for a name none has.
bool buildFrom(std::span<const ModelRecipe> recipes, std::string_view name, MeshData& out);
// Adds every name the recipes answer to, in their order.
void namesOf(std::span<const ModelRecipe> recipes, std::vector<std::string>& out);

}  // namespace lv::models
