/*
 * Each update copies the position of the object in Tractor onto this one; with Tractor null the
 * object stays put.
 */
#include "fieldwork/WithtractorTransfom.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(WithtractorTransfom)

void WithtractorTransfom::reflect(TypeBuilder<WithtractorTransfom>& t) {
    t.field(LV_MEMBER(WithtractorTransfom, Tractor));
}

void WithtractorTransfom::update() {
    if (Tractor) transform().setPosition(Tractor->transform().position());
}

}  // namespace lv
