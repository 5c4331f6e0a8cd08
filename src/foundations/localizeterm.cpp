/*
 * Binds its label to the term "Shop" when it wakes.
 */
#include "foundations/localizeterm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace lv {

LV_REFLECT(localizeterm)

void localizeterm::reflect(TypeBuilder<localizeterm>& t) {
    t.field(LV_MEMBER(localizeterm, locaaa));
}

void localizeterm::awake() {
    if (!locaaa) {
        Log::warn("localizeterm on " + gameObject().name() + " has no label");
        return;
    }
    locaaa->term = "Shop";
    // The term is set before this call, so that the refresh already works with it.
    locaaa->refreshTranslation();
}

}  // namespace lv
