/*
 * Registers a Platform as a service of an engine and finds it again through that engine. provideTo
 * has to run before of or storeOf, since both assert that the lookup found a platform.
 */
#include "platform/Platform.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/TextTranslation.h"
#include "platform/localization/Localization.h"
#include "platform/store/MemoryProgressStore.h"

namespace lv {

Platform& Platform::of(const Component& component) {
    Platform* platform = find(component.engine());
    // Every engine that runs game components is handed a platform by its app or test.
    assert(platform && "no Platform registered with the engine");
    return *platform;
}

Platform* Platform::find(Engine& engine) {
    return engine.services().get<Platform>();
}

void Platform::provideTo(Engine& engine) {
    // Done before the platform is registered, so storeOf has a store to dereference from the first
    // lookup. fallbackStore_ owns the substitute and `store` only points to it.
    if (!store) {
        Log::error("Platform: no progress store; progress is kept in memory for this run");
        fallbackStore_ = std::make_shared<MemoryProgressStore>();
        store = fallbackStore_.get();
    }
    engine.services().provide(this);
    // Term-bound labels take their words from the localization and follow its changes.
    if (localization) {
        TextTranslation& translation = TextTranslation::of(engine);
        // The lambdas capture this copy of the pointer, not the platform, so reassigning
        // `localization` later leaves the labels on the old object.
        Localization* words = localization;
        translation.translate = [words](std::string_view term) { return words->translate(term); };
        words->addListener([&translation] { translation.languageChanged(); });
    }
}

ProgressStore& Platform::storeOf(const Component& component) {
    return *of(component).store;
}

ProgressStore& Platform::storeOf(Engine& engine) {
    Platform* platform = find(engine);
    assert(platform && platform->store && "no Platform provided to the engine");
    return *platform->store;
}

}  // namespace lv
