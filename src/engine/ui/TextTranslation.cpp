/*
 * Hands out the engine's TextTranslation service, creating it on first use.
 */
#include "engine/ui/TextTranslation.h"

#include "engine/core/Engine.h"

namespace lv {

TextTranslation& TextTranslation::of(Engine& engine) {
    return engine.services().getOrCreate<TextTranslation>();
}

}  // namespace lv
