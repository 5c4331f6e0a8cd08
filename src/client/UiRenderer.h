#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/TapTargets.h"
#include "client/WheelFireworks.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

struct ImDrawList;
struct ImVec2;

namespace lv {

class Engine;
class GameObject;
class Canvas;
class LabelCache;
class TextureLibrary;
class Image;
class Text;
class Localization;

// Draws the UI of the open scene and the kept objects: every widget under a shown canvas at its
// layout rectangle, scaled to the window, canvases by sorting order and widgets in hierarchy
// order (later ones on top). It remembers where the tappable widgets were, so a click lands on
// what the player saw.
class UiRenderer {
public:
    UiRenderer(LabelCache& labels, TextureLibrary& sprites) : labels_(labels), sprites_(sprites) {
        closings_.reserve(16);
    }

    void draw(Engine& engine, ImDrawList& list, Vec2 screen, Vec2 mouseTopLeft, bool mouseDown);

    // How the renderer shows a picture the game ships no file for.
    enum class Look : std::uint8_t {
        Icon,     // a pictogram on the kit's button face
        Picture,  // a coloured drawing (coin, star, lock ...)
        Surface,  // the kit's rounded panel or button in the image's colour
        Caption,  // a captionless button showing its words
        Missing,  // nothing says what it is: a plain tinted square
    };
    // `button`: the picture is a button's face; `worded`: that button has words of its own.
    static Look lookOf(std::string_view sprite, bool button, bool worded);
    // The notice on screen, if any, near the bottom.
    void drawToast(ImDrawList& list, const std::string* text, Vec2 screen);

    // The tappable widgets as drawn last: the input reads these, so a tap lands on what the
    // player saw.
    const TapTargets& taps() const { return taps_; }
    std::size_t widgetsLastFrame() const { return widgets_; }

    // What a picture is called when the game ships no file for it: "ui/PauseButton" -> "Pause".
    // Drawn on a captionless button that has neither a pictogram nor a term, so the player
    // still sees what it does.
    static std::string captionFor(std::string_view sprite);
    // The words a captionless button with this picture shows in the current language (a term's
    // translation, else captionFor); null before one is drawn, or when it shows an icon.
    const std::string* captionShown(std::string_view sprite) const;

private:
    // Where a widget's layout rectangle lands on screen: turned (a spinning wheel and the
    // labels on it) and scaled (a panel easing open) about pivots, in screen pixels, y down.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        bool identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
        Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        // This, after turning by `angle` (clockwise on screen) and scaling by `s` about `pivot`.
        Affine about(Vec2 pivot, float angle, float s) const;
        float angle() const;
        float scale() const;
        // Moves the corners a..b (screen pixels) to where this puts their centre and scales
        // them as this does, without the turn: panels, faces and pictures stay upright.
        void upright(ImVec2& a, ImVec2& b) const;
    };
    struct Context {
        ImDrawList* list;
        Vec2 screen;
        float scale;
        bool arabic;
        Vec2 mouse;  // y up
        bool mouseDown;
        Affine place{};
        // Drawing a panel that has just closed: it is walked although hidden, and starts no
        // motion of its own.
        bool closing = false;
        // Standing on a panel or a button of its own, rather than straight over the scene.
        bool onFace = false;
    };
    // How far along a widget's own little animation is: a press (0 up, 1 fully down) or a
    // panel's opening (seconds since it appeared).
    struct Motion {
        ObjectHandle object;
        float value = 0.0f;
        bool seen = false;
    };
    Motion& motion(std::vector<Motion>& list, ObjectHandle h, bool& fresh);
    // The kit's surfaces for a widget without a picture file.
    void drawPanel(const Rect& r, Context& ctx, const Color& c, float dim, bool raised);
    void drawButtonFace(const Rect& r, Context& ctx, const Color& c, float dim, bool enabled,
                        float press);
    static Color faceColour(const Image& image);
    void drawPicture(const Image& image, const Rect& r, Context& ctx, float dim);
    void drawWheel(const GameObject& disc, const Rect& r, Context& ctx, float dim);
    // A fireworks effect placed on a screen of the UI is drawn flat over it.
    void drawFireworks(const GameObject& object, const Rect& r, Context& ctx);
    void quad(unsigned tex, const Rect& r, Context& ctx, Vec2 uv0, Vec2 uv1, unsigned col);

    void walk(GameObject& object, Context& ctx);
    void drawImage(const Image& image, const Rect& r, Context& ctx, float dim, bool captionless);
    // False when the picture has nothing to show (no icon, empty caption).
    bool drawFace(const Image& image, const Rect& r, Context& ctx, float dim);
    const std::string& caption(const std::string& sprite);
    void drawText(const Text& text, const Rect& r, Context& ctx, float dim);

    LabelCache& labels_;
    TextureLibrary& sprites_;
    std::vector<Canvas*> canvases_;
    TapTargets taps_;
    std::vector<const GameObject*> hiddenGraphics_;
    std::vector<Motion> presses_;
    std::vector<Motion> openings_;
    // Panels that closed a moment ago, drawn shrinking and fading on top for a short while:
    // the game hid them at once, only the picture lingers (it takes no taps).
    std::vector<Motion> closings_;
    void drawClosings(Engine& engine, ImDrawList& list, Vec2 mouseTopLeft);
    // The ring round the control the tutorial is talking about.
    void drawTutorialFocus(Engine& engine, ImDrawList& list);
    const GameObject* closingRoot_ = nullptr;  // the closing panel being drawn
    float clock_ = 0.0f;                       // unscaled seconds, for the pulses
    float dt_ = 0.0f;
    std::size_t widgets_ = 0;
    Vec2 screen_{};
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // Captions by picture, made once per language: a language change empties it.
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> captions_;
    const Localization* localization_ = nullptr;
    std::uint64_t captionsRevision_ = 0;
    bool arabic_ = false;
    WheelFireworks fireworks_;
};

}  // namespace lv
