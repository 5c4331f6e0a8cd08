/*
 * Hides its own object once the walker is inactive; with no walker set, it stays as it is.
 */
#include "tutorial/WalkDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(WalkDialog)

void WalkDialog::reflect(TypeBuilder<WalkDialog>& t) {
    t.field(LV_MEMBER(WalkDialog, walker));
}

void WalkDialog::update() {
    if (walker && !walker->activeInHierarchy()) gameObject().setActive(false);
}

}  // namespace lv
