/*
 * Turns a click into the optional sound and then the onClick actions, and reports whether the
 * button could be worked.
 */
#include "engine/ui/Button.h"

#include "engine/audio/UiSounds.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT_DERIVED(Button, Selectable)

void Button::reflect(TypeBuilder<Button>& t) {
    t.field(LV_MEMBER(Button, clickSound));
}

bool Button::click() {
    if (!canInteract()) return false;
    if (clickSound) UiSounds::clicked(engine());
    onClick.invoke(engine());
    return true;
}

}  // namespace lv
