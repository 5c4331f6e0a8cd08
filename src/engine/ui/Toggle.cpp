#include "engine/ui/Toggle.h"

#include "engine/audio/UiSounds.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT_DERIVED(Toggle, Selectable)

void Toggle::reflect(TypeBuilder<Toggle>& t) {
    // The driver's `set` restores a state without running the actions; `toggle` is the tap.
    t.property(
         "isOn", [](const Toggle& g) { return g.isOn(); },
         [](Toggle& g, const Value& v) {
             bool on = false;
             if (!valueToBool(v, on)) return false;
             g.setIsOnWithoutNotify(on);
             return true;
         })
        .field(LV_MEMBER(Toggle, graphic));
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.invoke(engine(), on);
}

bool Toggle::click() {
    if (!canInteract()) return false;
    UiSounds::ticked(engine());
    setIsOn(!isOn_);
    return true;
}

}  // namespace lv
