#include "content/catalog/Catalogs.h"

namespace lv {

void registerMenuScenes(Engine&) {}

}  // namespace lv
