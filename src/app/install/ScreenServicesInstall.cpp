#include "app/install/Installers.h"

namespace lv {

void installScreenServices(GameHost&) {}

}  // namespace lv
