#pragma once

#include <filesystem>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace lv {

// The faces every label is drawn with, in fallback order: Latin and Cyrillic first, then
// Arabic, Devanagari and a CJK face. A character takes the first face that has it. Missing font
// files are logged and skipped; with none at all labels are simply not drawn.
class FontSet {
public:
    // Noto Sans, Noto Sans Arabic, Noto Sans Devanagari and a CJK fallback from the Debian font
    // packages (the lighter Droid fallback when Noto CJK is not installed).
    static std::vector<std::filesystem::path> defaultFiles();

    explicit FontSet(const std::vector<std::filesystem::path>& files);
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    int count() const { return static_cast<int>(faces_.size()); }
    bool hasGlyph(int face, char32_t cp) const;
    // The first face with a glyph for `cp`, or 0 when none has one (it draws the missing box).
    int faceFor(char32_t cp) const;

    // Every face is set to this pixel size (a no-op when it already is).
    void setPixelSize(int px);
    int pixelSize() const { return pixelSize_; }
    FT_FaceRec_* face(int i) const { return faces_[static_cast<std::size_t>(i)]; }
    hb_font_t* hbFont(int i) const { return hbFonts_[static_cast<std::size_t>(i)]; }
    // Line metrics of the primary face at the current size, in pixels.
    float ascender() const;
    float lineHeight() const;

private:
    FT_LibraryRec_* library_ = nullptr;
    std::vector<FT_FaceRec_*> faces_;
    std::vector<hb_font_t*> hbFonts_;
    int pixelSize_ = 0;
};

}  // namespace lv
