/*
 * Looks up a model by asking each family in turn, stopping at the first that accepts the name, so
 * a name used by two families reaches only the earlier one.
 */
#include "client/geometry/ModelCatalog.h"

namespace lv {

bool ModelCatalog::build(std::string_view name, MeshData& out) {
    out = MeshData{};
    if (models::machine(name, out) || models::nature(name, out) || models::building(name, out) ||
        models::landmark(name, out) || models::workplace(name, out) || models::village(name, out)) {
        // A family that accepts the name but adds no vertices still counts as a failure, and later
        // families are not asked.
        return !out.vertices.empty();
    }
    out = MeshData{};
    return false;
}

bool ModelCatalog::buildCoarser(std::string_view name, MeshData& out) {
    out = MeshData{};
    if (models::machineCoarser(name, out) || models::natureCoarser(name, out)) {
        return !out.vertices.empty();
    }
    out = MeshData{};
    return false;
}

std::vector<std::string> ModelCatalog::names() {
    std::vector<std::string> all;
    models::machineNames(all);
    models::natureNames(all);
    models::buildingNames(all);
    models::landmarkNames(all);
    models::workplaceNames(all);
    models::villageNames(all);
    return all;
}

}  // namespace lv
