#include "content/catalog/Catalogs.h"

namespace lv {

void registerGarageScenes(Engine&) {}

}  // namespace lv
