/*
 * Registers the interactable flag and joins it with the component's own state and the canvases
 * above into one answer.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace lv {

LV_REFLECT(Selectable)

void Selectable::reflect(TypeBuilder<Selectable>& t) {
    t.field(LV_MEMBER(Selectable, interactable));
}

bool Selectable::canInteract() const {
    return interactable && isActiveAndEnabled() && Canvas::shown(gameObject());
}

}  // namespace lv
