/*
 * Reaches the tutorial through reflection: find looks the component up by class name, and the
 * others read its fields or call its operations by text. A null tutorial is accepted by all three.
 */
#include "fieldwork/TutorialLink.h"

#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"

namespace lv {

Component* TutorialLink::find(const Scene& scene) {
    return scene.findObjectOfType(className, true);
}

// Both halves matter: the value must convert to a bool, and that bool must be true. A missing or
// unreadable field counts as not running.
bool TutorialLink::running(const Component* tutorial) {
    if (!tutorial) return false;
    const FieldInfo* field = tutorial->type().findField("IsItTutorial");
    if (!field || !field->get) return false;
    bool on = false;
    return valueToBool(field->get(*tutorial), on) && on;
}

void TutorialLink::call(Component* tutorial, std::string_view operation) {
    if (!tutorial) return;
    if (!tutorial->call(operation)) {
        Log::warn("field work: the tutorial has no operation " + std::string(operation));
    }
}

GameObject* TutorialLink::object(const Component* tutorial, std::string_view fieldName) {
    if (!tutorial) return nullptr;
    const FieldInfo* field = tutorial->type().findField(fieldName);
    if (!field || !field->get) return nullptr;
    const Value v = field->get(*tutorial);
    if (auto o = std::get_if<GameObject*>(&v)) return *o;
    // A field may hold a component instead of an object; its owner is returned then, and null for
    // an empty pointer.
    if (auto c = std::get_if<Component*>(&v)) return *c ? &(*c)->gameObject() : nullptr;
    return nullptr;
}

}  // namespace lv
