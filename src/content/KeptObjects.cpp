#include "content/SceneCatalog.h"

namespace lv {

// The ad manager's object, which the splash scene creates on a real launch.
void ensureKeptObjects(Engine&) {}

}  // namespace lv
