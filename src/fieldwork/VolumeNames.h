#pragma once

#include <string_view>

namespace lv {

class GameObject;

// The field-work components recognise the scene's volumes by the names and tags the scenes
// give them. The texts are compared exactly: a scene that spells one differently simply has no
// such volume.
class VolumeNames {
public:
    static constexpr std::string_view attachName = "cultivatorr";
    static constexpr std::string_view attachTag = "cultivator";
    static constexpr std::string_view detachName = "deattachyy";
    static constexpr std::string_view detachTag = "deattachy";
    static constexpr std::string_view field = "field";
    static constexpr std::string_view fieldIndication = "fieldindication";
    static constexpr std::string_view enterGate = "enter";
    static constexpr std::string_view exitGate = "exit";
    static constexpr std::string_view lastDrive = "lastdrive";
    static constexpr std::string_view crowTag = "crow";
    static constexpr std::string_view crowName = "crowidle";
    static constexpr std::string_view autoAttach = "AutoAttach";
    static constexpr std::string_view cattle = "Cattle";
    static constexpr std::string_view plantTag = "Corn";
    static constexpr std::string_view fieldSurface = "Filedzameen";
    static constexpr std::string_view truck = "Truckotruck";

    // Name or tag equal to `text`.
    static bool is(const GameObject& object, std::string_view text);
    static bool is(const GameObject& object, std::string_view name, std::string_view tag);

    static bool isAttachZone(const GameObject& o) { return is(o, attachName, attachTag); }
    static bool isDetachZone(const GameObject& o) { return is(o, detachName, detachTag); }
    static bool isCrow(const GameObject& o) { return is(o, crowName, crowTag); }
};

}  // namespace lv
