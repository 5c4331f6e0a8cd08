/*
 * Registers a marker component; its reflection adds no fields to set.
 */
#include "tutorial/TutorialColliderForPlayer.h"

#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(TutorialColliderForPlayer)
void TutorialColliderForPlayer::reflect(TypeBuilder<TutorialColliderForPlayer>& /*t*/) {}

}  // namespace lv
