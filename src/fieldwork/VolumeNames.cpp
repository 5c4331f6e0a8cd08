/*
 * Matches an object when either its name or its tag equals the text exactly.
 */
#include "fieldwork/VolumeNames.h"

#include "engine/core/GameObject.h"

namespace lv {

bool VolumeNames::is(const GameObject& object, std::string_view text) {
    return object.name() == text || object.tag() == text;
}

// With "crowidle" and "crow", an object merely named "crow" does not match.
bool VolumeNames::is(const GameObject& object, std::string_view name, std::string_view tag) {
    return object.name() == name || object.tag() == tag;
}

}  // namespace lv
