#pragma once

#include <string>

#include "engine/core/Component.h"

namespace lv {

// One of a drone's held flight buttons (the flight controller's, or a simple controller's).
// Controls that report press and release call PointerDown / PointerUp; a plain click (Press) holds
// the button for `holdSeconds`, so a tap on the desktop gives a short burst instead of a button
// stuck down. A pointer that held the button clicks it as it lets go (click, then PointerUp), so
// the release also ends that burst.
class HeliControllerButton : public Component {
    LV_COMPONENT(HeliControllerButton)
public:
    Component* Target = nullptr;  // the controller whose operations are called
    std::string DownOperation;    // e.g. "RightButton_Down"
    std::string UpOperation;      // e.g. "RightButton_Up"
    float holdSeconds = 0.4f;

    void Press();
    void PointerDown();
    void PointerUp();
    void Release();

private:
    void send(const std::string& op);
};

}  // namespace lv
