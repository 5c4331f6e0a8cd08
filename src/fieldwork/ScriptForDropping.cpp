/*
 * Moves this object to its parent's pose on each update, and turns trigger contacts with the truck
 * volume into the static flag HarvesterTest::InTiggerOfDropSeed.
 */
#include "fieldwork/ScriptForDropping.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/VolumeNames.h"

namespace lv {

LV_REFLECT(ScriptForDropping)

void ScriptForDropping::reflect(TypeBuilder<ScriptForDropping>&) {}

// Without a parent the object keeps its own pose.
void ScriptForDropping::update() {
    // It carries a body of its own, so it follows the machine by hand.
    if (GameObject* parent = gameObject().parent()) {
        const Transform& p = parent->transform();
        transform().setPositionAndRotation(p.position(), p.rotation());
    }
}

// The flag is static, so it is shared by all HarvesterTest instances rather than kept per machine.
void ScriptForDropping::onTriggerEnter(GameObject& other) {
    if (other.name() == VolumeNames::truck) HarvesterTest::InTiggerOfDropSeed = true;
}

void ScriptForDropping::onTriggerExit(GameObject& other) {
    if (VolumeNames::is(other, VolumeNames::truck)) HarvesterTest::InTiggerOfDropSeed = false;
}

}  // namespace lv
