#pragma once

namespace lv {

class GameLogic;
class Scene;

// The yard, the field and the roads of a cultivation level, and the implement on every tractor
// of the scene. Driving north from the start: the auto-attach point, the attach zone, the field
// entrance, the field between its entry and exit gates; the detach zone east of the field and
// the last destination south of it.
class CultivationLayout {
public:
    // Field pieces: enough for the smallest step (1.61 points: 60 pieces) to pass 95 per cent.
    static constexpr int columns = 8;
    static constexpr int rows = 8;
    static constexpr float pieceSize = 2.5f;
    static constexpr float fieldSouth = 30.0f;  // z of the field's south edge
    static constexpr float laneX[4] = {-7.5f, -2.5f, 2.5f, 7.5f};

    static void build(Scene& scene, GameLogic& logic);
};

}  // namespace lv
