/*
 * Registers a marker component whose reflection lists no fields.
 */
#include "tutorial/Tutorial2.h"

#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(Tutorial2)
void Tutorial2::reflect(TypeBuilder<Tutorial2>& /*t*/) {}

}  // namespace lv
