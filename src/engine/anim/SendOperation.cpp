/*
 * Walks the object's component list once, calling the operation where the type has it, and warns
 * only if no call got through.
 */
#include "engine/anim/SendOperation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lv {

bool sendOperation(GameObject& object, std::string_view operation, const Value& argument,
                   std::string_view what) {
    bool heard = false;
    const std::size_t count = object.components().size();
    // The live size is tested as well, as a call may shorten the list.
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->type().findOp(operation) && c->call(operation, argument)) heard = true;
    }
    if (!heard) {
        Log::warn(std::string(what) + " " + std::string(operation) + " on " + object.name() +
                  " has no receiver");
    }
    return heard;
}

}  // namespace lv
