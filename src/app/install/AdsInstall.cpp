#include "app/install/Installers.h"

namespace lv {

void installAdsAndAnalytics(GameHost&) {}

}  // namespace lv
