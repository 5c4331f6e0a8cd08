#include "platform/Platform.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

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

}  // namespace lv
