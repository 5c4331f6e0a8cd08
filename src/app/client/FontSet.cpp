/*
 * Opens font files as FreeType faces and pairs each with a HarfBuzz font at the same index, so one
 * face number serves both glyph lookup and shaping. The order of the files that opened is the
 * fallback order, and a skipped file moves later ones down. All faces share one pixel size, which
 * the line metrics depend on.
 */
#include "app/client/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <system_error>

#include "engine/core/Log.h"

namespace lv {

std::vector<std::filesystem::path> FontSet::defaultFiles() {
    const std::filesystem::path noto = "/usr/share/fonts/truetype/noto";
    std::vector<std::filesystem::path> files = {
        noto / "NotoSans-Regular.ttf",
        noto / "NotoSansArabic-Regular.ttf",
        noto / "NotoSansDevanagari-Regular.ttf",
    };
    const std::filesystem::path cjk[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
    // Only the first file present is taken; the error_code overload makes a failed check count as
    // absent instead of throwing.
    for (const auto& f : cjk) {
        std::error_code ec;
        if (std::filesystem::exists(f, ec)) {
            files.push_back(f);
            break;
        }
    }
    return files;
}

FontSet::FontSet(const std::vector<std::filesystem::path>& files) {
    if (FT_Init_FreeType(&library_) != 0) {
        Log::warn("FreeType did not start: labels will not be drawn");
        library_ = nullptr;
        return;
    }
    for (const auto& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
            Log::warn("font missing or unreadable: " + file.string());
            continue;
        }
        faces_.push_back(face);
        // The HarfBuzz font takes its own reference to the face, so both must be released.
        hbFonts_.push_back(hb_ft_font_create_referenced(face));
    }
    if (faces_.empty()) Log::warn("no fonts found: install fonts-noto-core");
    setPixelSize(20);
}

FontSet::~FontSet() {
    // Fonts drop their face references first; the library goes last because closing it destroys
    // any face still open.
    for (hb_font_t* f : hbFonts_) hb_font_destroy(f);
    for (FT_Face f : faces_) FT_Done_Face(f);
    if (library_) FT_Done_FreeType(library_);
}

bool FontSet::hasGlyph(int face, char32_t cp) const {
    return FT_Get_Char_Index(faces_[static_cast<std::size_t>(face)], cp) != 0;
}

int FontSet::faceFor(char32_t cp) const {
    for (int i = 0; i < count(); ++i) {
        if (hasGlyph(i, cp)) return i;
    }
    return 0;
}

void FontSet::setPixelSize(int px) {
    if (px == pixelSize_) return;
    pixelSize_ = px;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        FT_Set_Pixel_Sizes(faces_[i], 0, static_cast<FT_UInt>(px));
        // HarfBuzz keeps the scale it read from the face, so without this call shaping would use
        // advances of the old size.
        hb_ft_font_changed(hbFonts_[i]);
    }
}

float FontSet::ascender() const {
    if (faces_.empty()) return static_cast<float>(pixelSize_);
    // FreeType gives these metrics in 1/64 pixel: 1408 means 22 pixels.
    return static_cast<float>(faces_[0]->size->metrics.ascender) / 64.0f;
}

float FontSet::lineHeight() const {
    if (faces_.empty()) return static_cast<float>(pixelSize_);
    return static_cast<float>(faces_[0]->size->metrics.height) / 64.0f;
}

}  // namespace lv
