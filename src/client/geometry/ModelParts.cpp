/*
 * Builds a roof from extrusions along z, added in the builder's current placement.
 */
#include "client/geometry/ModelParts.h"

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelPalette.h"

namespace lv::models {

void gabledRoof(MeshBuilder& b, Vec3 centre, float w, float d, float eaves, float rise, Color roof,
                float overhang, float thickness) {
    const float o = overhang, t = thickness;
    // The outline is a solid five-sided section: a width of 6 with an overhang of 0.5 spans -3.5
    // to 3.5.
    b.colour(roof).extrude(
        {{-w / 2 - o, -0.05f}, {w / 2 + o, -0.05f}, {w / 2 + o, t}, {0, rise + t}, {-w / 2 - o, t}},
        {{centre.x, eaves, centre.z - d / 2 - o}, {centre.x, eaves, centre.z + d / 2 + o}});
    // This paint stays set on return.
    b.paint(shade(0.95f));
    for (float z : {centre.z - d / 2, centre.z + d / 2}) {
        b.extrude({{-w / 2, 0}, {w / 2, 0}, {0, rise}},
                  {{centre.x, eaves, z - 0.05f}, {centre.x, eaves, z + 0.05f}});
    }
}

}  // namespace lv::models
