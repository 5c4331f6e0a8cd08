/*
 * Resets two engine-wide settings, the audio pause and the time scale, as soon as the component
 * wakes.
 */
#include "scenery/manager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(manager)

void manager::reflect(TypeBuilder<manager>&) {}

void manager::awake() {
    AudioListener::setPause(engine(), false);
    engine().time().timeScale = 1.0f;
}

}  // namespace lv
