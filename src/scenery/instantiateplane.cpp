/*
 * Lays a row of copies of a template along the world z axis, at this object's x and y and without
 * rotation, each time it is called.
 */
#include "scenery/instantiateplane.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(instantiateplane)

void instantiateplane::reflect(TypeBuilder<instantiateplane>& t) {
    t.field(LV_MEMBER(instantiateplane, PlaneOfField))
        .field(LV_MEMBER(instantiateplane, loopcounter))
        .field(LV_MEMBER(instantiateplane, counter))
        .op(LV_MEMBER(instantiateplane, FieldPlaneInstantiate));
}

void instantiateplane::FieldPlaneInstantiate() {
    // Starting from zero makes each call lay the same row, whatever the last one left here.
    counter = 0.0f;
    if (loopcounter <= 0) return;
    if (!PlaneOfField) {
        Log::warn("instantiateplane: no PlaneOfField on " + gameObject().name());
        return;
    }
    int copies = loopcounter;
    if (copies > kMaxCopies) {
        Log::warn("instantiateplane: loopcounter " + std::to_string(loopcounter) + " cut to " +
                  std::to_string(kMaxCopies));
        copies = kMaxCopies;
    }
    GameObject& original = *PlaneOfField;
    const Vec3 own = transform().position();
    for (int i = 1; i <= copies; ++i) {
        // The object's own z sets the spacing: at z -5 the copies stand at 5, 10, 15.
        counter -= own.z;
        engine().instantiate(original, Vec3{own.x, own.y, counter}, Quat::identity());
    }
}

}  // namespace lv
