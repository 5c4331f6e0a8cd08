#pragma once

namespace lv {

class GameLogic;
class Scene;

// The crop field, the truck and the harvester kit of a harvesting level. The crop stands in
// lanes running north, four plants across, one lane per machine width; the truck waits east of
// the field with its loading bay ("UnloadPlace") beside it, and the last destination lies south.
class HarvestLayout {
public:
    static constexpr float fieldSouth = 30.0f;
    static constexpr int rowsPerLane = 40;
    static constexpr int plantsAcross = 4;
    static constexpr float laneSpacing = 6.0f;

    // Lanes for enough plants to pass 95 per cent at `step` points each, with some to spare.
    static int lanesFor(float step);
    // The x of lane `lane`'s middle.
    static float laneX(int lane, int lanes);
    static void build(Scene& scene, GameLogic& logic);
};

}  // namespace lv
