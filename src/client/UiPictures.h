#pragma once

#include <cstdint>
#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace lv {

// The coloured pictures the screens name and the game ships no file for, drawn with the draw
// list's shapes: coins, stars earned and not, locks, ticks, the logo, the prize wheel and its
// pointer, the guide, the daily gift, the walking stick. Each keeps its own colours (a coin is
// gold wherever it stands); the image's tint only fades it.
class UiPictures {
public:
    enum class Picture : std::uint8_t {
        None,
        Coin,
        Star,
        StarRow,  // `count` of five earned ("ui/stars_3")
        Lock,
        Tick,
        Logo,
        WheelDisc,
        WheelPointer,
        WheelBadge,  // the menu's way to the wheel
        Gift,        // the daily reward
        Guide,       // the farmer who talks the player through the tutorial
        HintArrow,
        Joystick,
        WalkToTractor,
        Tractor,
        Drone,
        Truck,
        Flag,  // the next level to play, on the level map
    };
    struct Named {
        Picture picture = Picture::None;
        int count = 0;        // stars earned, for a row
        bool grey = false;    // "..._grey", "..._locked": not available yet
        bool mirror = false;  // "..._flipped"
    };

    static Named pictureFor(std::string_view sprite);

    // Whether a picture of this name is a surface other things stand on (a dialog, a card, a
    // backdrop): drawn as the kit's rounded panel in the image's colour.
    static bool isSurface(std::string_view sprite);

    // Draws `what` in the box `min`..`max` (screen pixels, y down), turned by `angle` radians
    // (clockwise on screen) about the box's centre; `alpha` fades it.
    static void draw(ImDrawList& list, const Named& what, const ImVec2& min, const ImVec2& max,
                     float angle, float alpha);

    // The prize wheel: `segments` coloured slices, slice 0 centred at the top before turning,
    // slice i at i slices clockwise; `lit` (or -1) glows as the win.
    static void drawWheel(ImDrawList& list, const ImVec2& centre, float radius, float angle,
                          int segments, int lit, float alpha);
};

}  // namespace lv
