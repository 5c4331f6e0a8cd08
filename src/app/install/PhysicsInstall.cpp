#include "app/install/Installers.h"

namespace lv {

void installPhysicsAndVehicles(GameHost&) {}

}  // namespace lv
