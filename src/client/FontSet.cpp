/*
 * Opens font files with FreeType, pairs each face with a HarfBuzz font, and files them in tables
 * indexed by variant and then by script. Every family that opens adds one entry to each variant's
 * table, the regular face standing in where a variant has none, so one index means the same script
 * throughout. Lookups try the scripts in order, and a size change reaches every opened face.
 */
#include "client/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <system_error>

#include "engine/core/Log.h"

namespace lv {

namespace {

// The error_code overload reports a failed lookup as false instead of throwing.
bool fileExists(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::exists(p, ec);
}

}  // namespace

std::vector<FontSet::Family> FontSet::defaultFiles() {
    const std::filesystem::path noto = "/usr/share/fonts/truetype/noto";
    // Arabic and Devanagari have no italic: those are slanted by hand.
    std::vector<Family> files = {
        {noto / "NotoSans-Regular.ttf", noto / "NotoSans-Bold.ttf", noto / "NotoSans-Italic.ttf",
         noto / "NotoSans-BoldItalic.ttf"},
        {noto / "NotoSansArabic-Regular.ttf", noto / "NotoSansArabic-Bold.ttf", {}, {}},
        {noto / "NotoSansDevanagari-Regular.ttf", noto / "NotoSansDevanagari-Bold.ttf", {}, {}},
    };
    // The CJK faces ship one weight here: bold is thickened by hand.
    const std::filesystem::path cjk[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
    // Takes the first candidate that is installed; with neither, the list simply ends without a
    // CJK family.
    for (const auto& f : cjk) {
        if (fileExists(f)) {
            files.push_back({f, {}, {}, {}});
            break;
        }
    }
    return files;
}

FontSet::FontSet(const std::vector<Family>& families) {
    if (FT_Init_FreeType(&library_) != 0) {
        Log::warn("FreeType did not start: labels will not be drawn");
        library_ = nullptr;
        return;
    }
    // Pushes to both owned lists together, so equal indexes belong together and ownedHb_.back() is
    // the font of the face just opened.
    auto open = [&](const std::filesystem::path& file) -> FT_Face {
        FT_Face face = nullptr;
        // Index 0 picks the first face, which matters for a .ttc collection.
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) return nullptr;
        owned_.push_back(face);
        ownedHb_.push_back(hb_ft_font_create_referenced(face));
        return face;
    };
    for (const Family& family : families) {
        FT_Face regular = open(family.regular);
        if (!regular) {
            Log::warn("font missing or unreadable: " + family.regular.string());
            continue;
        }
        // Kept now, because opening a variant below changes what back() returns.
        hb_font_t* regularHb = ownedHb_.back();
        // Must stay in variantOf's order: bold adds 1 and italic 2, so bold italic is 3.
        const std::filesystem::path* variants[kVariants] = {&family.regular, &family.bold,
                                                            &family.italic, &family.boldItalic};
        for (int v = 0; v < kVariants; ++v) {
            const auto slot = static_cast<std::size_t>(v);
            FT_Face face = v == 0 ? regular : nullptr;
            // A file that exists but does not open leaves face null and is faked like a missing
            // one.
            if (v > 0 && fileExists(*variants[v])) face = open(*variants[v]);
            if (face) {
                faces_[slot].push_back(face);
                hbFonts_[slot].push_back(face == regular ? regularHb : ownedHb_.back());
                synthetic_[slot].push_back(0);
            } else {
                faces_[slot].push_back(regular);
                hbFonts_[slot].push_back(regularHb);
                synthetic_[slot].push_back(v);  // the variant's bits are exactly what to fake
            }
        }
    }
    if (faces_[0].empty()) Log::warn("no fonts found: install fonts-noto-core");
    // pixelSize_ starts at 0, so this is not skipped as a repeat and the faces have a size before
    // they are used.
    setPixelSize(20);
}

FontSet::~FontSet() {
    // Released in reverse order of dependence: fonts, then the faces under them, then the library.
    for (hb_font_t* f : ownedHb_) hb_font_destroy(f);
    for (FT_Face f : owned_) FT_Done_Face(f);
    if (library_) FT_Done_FreeType(library_);
}

// Asks the regular face on behalf of all variants; glyph index 0 means the character is missing.
// `face` must be below count().
bool FontSet::hasGlyph(int face, char32_t cp) const {
    return FT_Get_Char_Index(faces_[0][static_cast<std::size_t>(face)], cp) != 0;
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
    // Goes through the owned faces, so one shared by several variants is resized once. HarfBuzz
    // has to be told, or it would go on shaping at the old size.
    for (std::size_t i = 0; i < owned_.size(); ++i) {
        FT_Set_Pixel_Sizes(owned_[i], 0, static_cast<FT_UInt>(px));
        hb_ft_font_changed(ownedHb_[i]);
    }
}

float FontSet::ascender() const {
    if (faces_[0].empty()) return static_cast<float>(pixelSize_);
    // FreeType gives these metrics in 64ths of a pixel: 1344 is 21 pixels.
    return static_cast<float>(faces_[0][0]->size->metrics.ascender) / 64.0f;
}

float FontSet::lineHeight() const {
    if (faces_[0].empty()) return static_cast<float>(pixelSize_);
    return static_cast<float>(faces_[0][0]->size->metrics.height) / 64.0f;
}

}  // namespace lv
