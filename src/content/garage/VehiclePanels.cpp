/*
 * Builds the two small panels that present a vehicle: a list of figures with bars, and a tile with
 * its colour and name. Both are filled once from the vehicle's data and returned switched off, so
 * the screen holding them can keep a full set and show the one it needs.
 */
#include "content/garage/VehiclePanels.h"

#include <algorithm>

#include "content/garage/GarageVehicles.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace lv {

namespace {

// One figure with a bar that fills with its share of `top`.
void figure(Scene& scene, GameObject& panel, int row, const std::string& caption, int value,
            int top, const std::string& unit) {
    // Rows start 78 below the top and are 38 apart: row 2 is at -154 and ends at -184, inside the
    // garage's 200 high panel.
    const float y = -78.0f - 38.0f * static_cast<float>(row);
    UiKit::caption(scene, panel, caption + "Label", caption, {{0, 1}, {18, y}, {110, 30}}, 20,
                   TextAlignment::MiddleLeft);
    UiKit::label(scene, panel, caption + "Value", std::to_string(value) + unit,
                 {{0, 1}, {128, y}, {78, 30}}, 20, TextAlignment::MiddleRight);
    // Nine lower than the text, which centres the 12 high bar in the 30 high row.
    Image& track = UiKit::panel(scene, panel, caption + "Track", {{0, 1}, {210, y - 9}, {130, 12}},
                                GarageUi::kGrey);
    // A value above `top` fills the bar and no more, and a `top` of 0 leaves it empty instead of
    // dividing by it. Power 110 of 220 gives 0.5, a bar 65 wide.
    const float share =
        top > 0 ? std::min(1.0f, static_cast<float>(value) / static_cast<float>(top)) : 0.0f;
    UiKit::panel(scene, track.gameObject(), caption + "Bar", {{0, 0.5f}, {0, 0}, {130 * share, 12}},
                 GarageUi::kAmber);
}

}  // namespace

GameObject& VehiclePanels::stats(Scene& scene, GameObject& parent, const GarageVehicle& v,
                                 const std::string& name, GarageUi::Place place) {
    Image& panel = UiKit::panel(scene, parent, name, place, GarageUi::kPanel);
    GameObject& o = panel.gameObject();
    UiKit::label(scene, o, name + "Title", v.name, {{0, 1}, {18, -12}, {320, 36}}, 28,
                 TextAlignment::MiddleLeft, GarageUi::kGold);
    UiKit::caption(scene, o, name + "Kind", v.drone ? "Spraying drone" : "Farm tractor",
                   {{0, 1}, {18, -46}, {320, 26}}, 18, TextAlignment::MiddleLeft);
    // Each kind has its own full marks, so bars do not compare across kinds: a speed of 44 fills
    // 104 of 130 for a drone and about 119 for a tractor.
    if (v.drone) {
        figure(scene, o, 0, "Rotors", v.rotors, 13, "");
        figure(scene, o, 1, "Tank", v.tank, 40, " l");
        figure(scene, o, 2, "Speed", v.speed, 55, " km/h");
    } else {
        figure(scene, o, 0, "Power", v.power, 220, " hp");
        figure(scene, o, 1, "Fuel", v.fuel, 160, " l");
        figure(scene, o, 2, "Speed", v.speed, 48, " km/h");
    }
    o.setActive(false);
    return o;
}

GameObject& VehiclePanels::card(Scene& scene, GameObject& parent, const GarageVehicle& v,
                                const std::string& name, GarageUi::Place place) {
    Image& tile = UiKit::panel(scene, parent, name, place, GarageUi::kPanel);
    GameObject& o = tile.gameObject();
    // Picture and name follow the tile's size: at 360 by 220 the picture is 336 by 156 and ends
    // 168 down, 6 above the name.
    const float w = place.size.x;
    const float h = place.size.y;
    UiKit::panel(scene, o, name + "Picture", {{0.5f, 1}, {0, -12}, {w - 24, h - 64}}, v.color);
    UiKit::label(scene, o, name + "Name", v.name, {{0.5f, 0}, {0, 10}, {w - 16, 36}}, 24);
    o.setActive(false);
    return o;
}

}  // namespace lv
