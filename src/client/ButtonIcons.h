#pragma once

#include <cstdint>
#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace lv {

// Pictograms for the buttons a player works with a thumb, drawn with the draw list's own
// shapes because the game ships no button pictures: an arrow reads the same in every language,
// where a caption made from the picture's name reads in English only.
class ButtonIcons {
public:
    enum class Icon : std::uint8_t {
        None,
        ArrowUp,
        ArrowDown,
        ArrowLeft,
        ArrowRight,
        TurnLeft,
        TurnRight,
        Climb,
        Descend,
        Pause,
        Play,
        Next,
        Restart,
        Home,
        Close,
        Settings,
        Camera,
        Horn,
        SprayStart,
        SprayStop,
        Attach,
        Detach,
        Cut,
        Unload,
        SoundOn,
        SoundOff,
        MusicOn,
        MusicOff,
        SteeringWheel,
        MachineArm,
        Video,
        Shop,
        Share,
        Rate,
        Language,
        Privacy,
        Wheel,
        Quit,
        Gift,
        Tick,
        Tilt,
        TouchButtons,
        MoreGames,
        Coins,
    };

    // The icon for a picture ("ui/PauseButton"), matched on the name after the last slash;
    // None for a picture that keeps a caption.
    static Icon iconFor(std::string_view sprite);

    // Draws `icon` centred in the box `min`..`max` (screen pixels, y down) in `ink`; `paper` is
    // the box's own colour, for the holes (a gear's hub, a house's door).
    static void draw(ImDrawList& list, Icon icon, const ImVec2& min, const ImVec2& max,
                     std::uint32_t ink, std::uint32_t paper);
};

}  // namespace lv
