#include "content/catalog/Catalogs.h"

namespace lv {

void registerLevelScenes(Engine&) {}

}  // namespace lv
