#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/render/ReflectHelpers.h"
#include "engine/ui/TextTranslation.h"

namespace lv {

LV_REFLECT(Text)

void Text::reflect(TypeBuilder<Text>& t) {
    t.field(LV_MEMBER(Text, text))
        .field(LV_MEMBER(Text, term))
        .field(LV_MEMBER(Text, font))
        .field(LV_MEMBER(Text, fontSize))
        .field(LV_MEMBER(Text, color))
        .field(LV_MEMBER(Text, raycastTarget));
    enumField(t, "alignment", &Text::alignment, kTextAlignmentCount);
    enumField(t, "fontStyle", &Text::fontStyle, kFontStyleCount);
}

void Text::refreshTranslation() {
    if (term.empty()) return;
    const TextTranslation* tr = engine().services().get<TextTranslation>();
    if (!tr || !tr->translate) return;
    if (tr->generation() == appliedGeneration_ && term == appliedTerm_) return;
    appliedGeneration_ = tr->generation();
    appliedTerm_ = term;
    std::string translated = tr->translate(term);
    if (!translated.empty()) text = std::move(translated);
}

// A label shown again after a language change while it was hidden must not show the old words
// for a frame.
void Text::onEnable() {
    refreshTranslation();
}

void Text::lateUpdate() {
    refreshTranslation();
}

}  // namespace lv
