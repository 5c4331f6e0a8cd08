#include "level/LevelImplement.h"

namespace lv {

bool LevelImplement::onceTime = false;

}  // namespace lv
