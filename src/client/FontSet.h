#pragma once

#include <array>
#include <filesystem>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace lv {

// The faces every label is drawn with, in fallback order: Latin and Cyrillic first, then
// Arabic, Devanagari and a CJK face. A character takes the first face that has it. Each face
// comes in four variants (regular, bold, italic, bold italic); a variant whose file is missing
// is the regular face drawn emboldened or slanted. Missing regular files are logged and
// skipped; with none at all labels are simply not drawn.
class FontSet {
public:
    // In the order of the label's font style: regular, bold, italic, bold italic.
    static constexpr int kVariants = 4;
    static int variantOf(bool bold, bool italic) { return (bold ? 1 : 0) | (italic ? 2 : 0); }

    // One script's files; empty paths for the variants it has no face for.
    struct Family {
        std::filesystem::path regular, bold, italic, boldItalic;
    };

    // Noto Sans, Noto Sans Arabic, Noto Sans Devanagari and a CJK fallback from the Debian font
    // packages (the lighter Droid fallback when Noto CJK is not installed).
    static std::vector<Family> defaultFiles();

    explicit FontSet(const std::vector<Family>& families);
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    int count() const { return static_cast<int>(faces_[0].size()); }
    bool hasGlyph(int face, char32_t cp) const;
    // The first face with a glyph for `cp`, or 0 when none has one (it draws the missing box).
    int faceFor(char32_t cp) const;

    // Every face is set to this pixel size (a no-op when it already is).
    void setPixelSize(int px);
    int pixelSize() const { return pixelSize_; }
    FT_FaceRec_* face(int i, int variant = 0) const { return at(faces_, i, variant); }
    hb_font_t* hbFont(int i, int variant = 0) const { return at(hbFonts_, i, variant); }
    // True when the variant is the regular face with strokes thickened / slanted by hand.
    bool syntheticBold(int i, int variant) const { return synthetic(i, variant) & 1; }
    bool syntheticItalic(int i, int variant) const { return synthetic(i, variant) & 2; }
    // How much a thickened glyph grows, in pixels at the current size: also added to its advance.
    float emboldenPixels() const { return static_cast<float>(pixelSize_) / 24.0f; }
    // Line metrics of the primary face at the current size, in pixels.
    float ascender() const;
    float lineHeight() const;

private:
    template <class T>
    static T* at(const std::array<std::vector<T*>, kVariants>& v, int i, int variant) {
        return v[static_cast<std::size_t>(variant)][static_cast<std::size_t>(i)];
    }
    int synthetic(int i, int variant) const {
        return synthetic_[static_cast<std::size_t>(variant)][static_cast<std::size_t>(i)];
    }

    FT_LibraryRec_* library_ = nullptr;
    // Per variant, one entry per script; a synthetic variant points at the regular face.
    std::array<std::vector<FT_FaceRec_*>, kVariants> faces_;
    std::array<std::vector<hb_font_t*>, kVariants> hbFonts_;
    std::array<std::vector<int>, kVariants> synthetic_;  // bit 0 bold, bit 1 italic
    // Faces opened (and so closed) here, regular and own variants alike.
    std::vector<FT_FaceRec_*> owned_;
    std::vector<hb_font_t*> ownedHb_;
    int pixelSize_ = 0;
};

}  // namespace lv
