/*
 * Connects a button's click to a horn sound. start() registers the click handler on the Button of
 * the same object, and each click ends in honk(), which plays the clip through the level's shared
 * sound source.
 */
#include "scenery/ButtonListnerCheck.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/ReflectHelpers.h"
#include "engine/ui/Button.h"
#include "level/GameLogic.h"

namespace lv {

LV_REFLECT(ButtonListnerCheck)

void ButtonListnerCheck::reflect(TypeBuilder<ButtonListnerCheck>& t) {
    assetNameField(t, "HornSound", &ButtonListnerCheck::HornSound);
}

void ButtonListnerCheck::start() {
    Button* button = gameObject().getComponent<Button>();
    // Without a Button on this same object nothing is registered, and the horn stays silent.
    if (!button) {
        Log::warn("ButtonListnerCheck: no Button on " + gameObject().name());
        return;
    }
    // The click finds this component again through the object's handle, so a horn removed
    // before its button cannot be called.
    Engine* engine = &this->engine();
    const ObjectHandle self = gameObject().handle();
    button->onClick.add([engine, self] {
        GameObject* object = engine->resolve(self);
        if (auto* horn = object ? object->getComponent<ButtonListnerCheck>() : nullptr)
            horn->honk();
    });
}

void ButtonListnerCheck::honk() {
    // The level is looked up on each click, so no pointer to it is kept.
    auto* level = engine().findObjectOfType<GameLogic>(true);
    if (!level || !level->AudioSrce) {
        Log::warn("ButtonListnerCheck: no level sound source for the horn");
        return;
    }
    // A horn with no clip assigned is silent and logs nothing.
    if (HornSound) level->AudioSrce->PlayOneShot(HornSound);
}

}  // namespace lv
