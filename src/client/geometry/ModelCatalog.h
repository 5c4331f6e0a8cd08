#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/MeshData.h"

namespace lv {

// The models the game draws by name (MeshRenderer::meshName), each made in code by the geometry
// kit: machines, their wheels and implements, trees, animals, buildings. Models stand on y = 0
// with their front towards +z, in metres.
class ModelCatalog {
public:
    // Makes the named model; false (and `out` left empty) for a name no model answers to.
    static bool build(std::string_view name, MeshData& out);
    // A coarser copy made by hand, for a model that neither clustering nor a block keeps the
    // look of at a middle distance (a patch of wheat, a tyre whose lugs keep clustering from
    // merging much); false (and `out` empty) for the rest.
    static bool buildCoarser(std::string_view name, MeshData& out);
    // Every name a model answers to, for the checks and the garage's showroom.
    static std::vector<std::string> names();
};

// The families of models, one file each.
namespace models {
bool machine(std::string_view name, MeshData& out);
bool machineCoarser(std::string_view name, MeshData& out);
bool nature(std::string_view name, MeshData& out);
bool natureCoarser(std::string_view name, MeshData& out);
bool building(std::string_view name, MeshData& out);
bool landmark(std::string_view name, MeshData& out);
bool workplace(std::string_view name, MeshData& out);
bool village(std::string_view name, MeshData& out);
void machineNames(std::vector<std::string>& out);
void natureNames(std::vector<std::string>& out);
void buildingNames(std::vector<std::string>& out);
void landmarkNames(std::vector<std::string>& out);
void workplaceNames(std::vector<std::string>& out);
void villageNames(std::vector<std::string>& out);
}  // namespace models

}  // namespace lv
