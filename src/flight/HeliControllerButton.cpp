#include "flight/HeliControllerButton.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "flight/HeliController.h"

namespace lv {

LV_REFLECT(HeliControllerButton)

void HeliControllerButton::reflect(TypeBuilder<HeliControllerButton>& t) {
    using B = HeliControllerButton;
    t.field(LV_MEMBER(B, Target))
        .field(LV_MEMBER(B, DownOperation))
        .field(LV_MEMBER(B, UpOperation))
        .field(LV_MEMBER(B, holdSeconds))
        .op(LV_MEMBER(B, Press))
        .op(LV_MEMBER(B, PointerDown))
        .op(LV_MEMBER(B, PointerUp))
        .op(LV_MEMBER(B, Release));
}

void HeliControllerButton::send(const std::string& op) {
    if (!Target || !Target->call(op))
        Log::warn("HeliControllerButton: the drone has no operation " + op);
}

void HeliControllerButton::Press() {
    send(DownOperation);
    // A later tap extends the burst rather than cutting it short.
    cancelInvoke("Release");
    invoke("Release", holdSeconds);
}

void HeliControllerButton::PointerDown() {
    cancelInvoke("Release");
    send(DownOperation);
}

void HeliControllerButton::PointerUp() {
    // Letting go ends the hold at once, a tap's burst included: the click that a press and a
    // release on the button make comes before this.
    cancelInvoke("Release");
    Release();
}

void HeliControllerButton::Release() {
    send(UpOperation);
}

}  // namespace lv
