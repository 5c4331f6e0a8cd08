#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace lv {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
inline constexpr int kTextAlignmentCount = 9;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
inline constexpr int kFontStyleCount = 4;

// A label. With a `term` it shows that term's translation (see TextTranslation) and follows every
// language change; without one it shows `text` as set.
class Text : public Component {
    LV_COMPONENT(Text)
public:
    std::string text;
    std::string term;
    std::string font;  // asset name; empty = the client's default
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    Color color = Color::black();
    bool raycastTarget = true;

    // Takes the translation now, if the term or the language changed since the last time.
    void refreshTranslation();

    void onEnable() override;
    void lateUpdate() override;

private:
    std::uint64_t appliedGeneration_ = 0;
    std::string appliedTerm_;
};

}  // namespace lv
