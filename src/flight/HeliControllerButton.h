#pragma once

#include <string>

#include "engine/core/Component.h"

namespace lv {

class HeliController;

// One of the drone's held flight buttons. Controls that report press and release call
// PointerDown / PointerUp; a plain click (Press) holds the button for `holdSeconds`, so a tap
// on the desktop gives a short burst instead of a button stuck down. A pointer that held the
// button clicks it as it lets go (click, then PointerUp), so the release also ends that burst.
class HeliControllerButton : public Component {
    LV_COMPONENT(HeliControllerButton)
public:
    HeliController* Target = nullptr;
    std::string DownOperation;  // e.g. "RightButton_Down"
    std::string UpOperation;    // e.g. "RightButton_Up"
    float holdSeconds = 0.4f;

    void Press();
    void PointerDown();
    void PointerUp();
    void Release();

private:
    void send(const std::string& op);
};

}  // namespace lv
