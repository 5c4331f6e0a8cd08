#pragma once

namespace lv {

class GameLogic;
class Scene;

// A drone level's own objects: the helicopter carrying the six drone models (every entry of the
// controller's vehicle list: the stored drone index picks the model), its flight controls, and
// the work: a field of spray pieces inside its start marker, or three fires; then the landing
// point that clears the level.
enum class FlightWork {
    SprayField,
    FarmFires,   // three sheds burning by the farm buildings
    FieldFires,  // three haystacks burning out in the fields
};
void addFlightObjects(Scene& scene, GameLogic& logic, FlightWork work);

}  // namespace lv
