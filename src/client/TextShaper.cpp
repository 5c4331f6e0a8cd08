/*
 * Turns UTF-8 text into placed glyphs with HarfBuzz and draws them with FreeType into a
 * one-byte-per-pixel coverage map. layout cuts the text into paragraphs and words, measures the
 * words with shape, has LineWrapper choose the lines, then shapes each line again to keep its
 * glyphs and moves them to their baselines. rasterise draws such a finished block. shape reads the
 * variant and the font size that layout sets, so these must be in place before it runs. One
 * HarfBuzz buffer and the font set's current size are shared between calls, so calls must not
 * overlap.
 */
#include "client/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "client/FontSet.h"

namespace lv {

namespace {

// Decodes one UTF-8 sequence at `i`; bad bytes read as U+FFFD, one byte each.
char32_t decodeAt(std::string_view s, std::size_t& i) {
    // Needs i inside s; cont checks the bounds of the bytes after it.
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
    };
    auto byte = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(s[k]) & 0x3F);
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // Lead bytes C0 and C1 could only spell values below 0x80 the long way, so they count as bad.
    // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2 && cont(i + 1)) {
        const char32_t cp = (static_cast<char32_t>(b0 & 0x1F) << 6) | byte(i + 1);
        i += 2;
        return cp;
    }
    if ((b0 & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
        const char32_t cp =
            (static_cast<char32_t>(b0 & 0x0F) << 12) | (byte(i + 1) << 6) | byte(i + 2);
        // Overlong forms and surrogates fall through to the bad-byte path, which steps one byte,
        // so their continuation bytes then read as U+FFFD too.
        if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
            i += 3;
            return cp;
        }
    }
    if ((b0 & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        const char32_t cp = (static_cast<char32_t>(b0 & 0x07) << 18) | (byte(i + 1) << 12) |
                            (byte(i + 2) << 6) | byte(i + 3);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            i += 4;
            return cp;
        }
    }
    // Every path moves i forward, which is what ends the callers' loops.
    ++i;
    return 0xFFFD;
}

// Chinese and Japanese run on without spaces: a line may break after any of their characters.
bool breaksAfter(char32_t cp) {
    // Hangul syllables lie outside these ranges, so Korean breaks at its spaces.
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x3000 && cp <= 0x303F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}
// ... except before the marks that close a phrase, which never start a line.
bool neverStartsALine(char32_t cp) {
    // Besides stops and closing brackets, the list holds the small kana and the long vowel mark,
    // which are read with the character before them.
    switch (cp) {
        case 0x3001:
        case 0x3002:
        case 0xFF01:
        case 0xFF0C:
        case 0xFF1F:
        case 0xFF09:
        case 0x300D:
        case 0x300F:
        case 0x30FC:
        case 0xFF1A:
        case 0xFF1B:
        case 0x30FB:
        case 0x3063:
        case 0x30C3:
        case 0x3083:
        case 0x3085:
        case 0x3087:
        case 0x30E3:
        case 0x30E5:
        case 0x30E7:
        case 0x3041:
        case 0x3043:
        case 0x3045:
        case 0x3047:
        case 0x3049:
        case 0x30A1:
        case 0x30A3:
        case 0x30A5:
        case 0x30A7:
        case 0x30A9:
            return true;
        default:
            return false;
    }
}

// Characters that belong with the run before them rather than picking a face of their own:
// spaces, marks, joiners, so a Devanagari syllable or an Arabic word is never split across
// faces.
bool staysInRun(char32_t cp) {
    if (cp == ' ' || cp == 0x200C || cp == 0x200D || cp == 0xA0) return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return false;
    }
}

}  // namespace

TextShaper::TextShaper(FontSet& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

// Shapes the bytes from begin to end and returns their width in pixels; with a null out it only
// measures. Text is gathered into runs of one face, and each run is shaped when the face changes.
// Glyph x counts from the start of the range and y from the baseline, so layout has to shift both.
float TextShaper::shape(std::string_view paragraph, std::size_t begin, std::size_t end,
                        std::vector<PlacedGlyph>* out, std::uint32_t clusterBase) {
    if (fonts_.count() == 0 || begin >= end) return 0.0f;
    float pen = 0.0f;
    std::size_t runStart = begin;
    int runFace = -1;
    auto flush = [&](std::size_t runEnd) {
        if (runFace < 0 || runEnd <= runStart) return;
        hb_buffer_clear_contents(buffer_);
        // HarfBuzz gets the whole paragraph as context, so letters at the edge of a run can still
        // take their joined forms. Clusters come back as byte offsets into the paragraph, not into
        // the run.
        hb_buffer_add_utf8(buffer_, paragraph.data(), static_cast<int>(paragraph.size()),
                           static_cast<unsigned>(runStart), static_cast<int>(runEnd - runStart));
        hb_buffer_guess_segment_properties(buffer_);
        // Arabic comes in visual order already; shaping it right to left would reverse it again.
        hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        hb_shape(fonts_.hbFont(runFace, variant_), buffer_, nullptr, 0);
        // A thickened glyph is wider than the face says: its advance grows with it.
        const float extra =
            fonts_.syntheticBold(runFace, variant_) ? fonts_.emboldenPixels() : 0.0f;
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        for (unsigned g = 0; g < count; ++g) {
            if (out) {
                PlacedGlyph p;
                p.face = runFace;
                p.glyph = info[g].codepoint;
                p.cluster = clusterBase + info[g].cluster;
                p.x = pen + static_cast<float>(pos[g].x_offset) / 64.0f;
                // Positions are in 1/64 pixel, so an advance of 640 is 10 pixels. HarfBuzz counts
                // y upwards and the block downwards, hence the minus.
                p.y = -static_cast<float>(pos[g].y_offset) / 64.0f;
                out->push_back(p);
            }
            // Marks with no advance get no extra, or they would push the next letter away from
            // their base.
            if (pos[g].x_advance != 0) pen += static_cast<float>(pos[g].x_advance) / 64.0f + extra;
        }
    };
    for (std::size_t i = begin; i < end;) {
        // Holds the offset before decoding, so that a run closes just ahead of the character that
        // changes the face.
        const std::size_t at = i;
        const char32_t cp = decodeAt(paragraph, i);
        const bool keep = runFace >= 0 && staysInRun(cp) && fonts_.hasGlyph(runFace, cp);
        const int face = keep ? runFace : fonts_.faceFor(cp);
        if (face != runFace) {
            flush(at);
            runStart = at;
            runFace = face;
        }
    }
    // No change of face follows the last run, so it is closed here.
    flush(end);
    return pen;
}

void TextShaper::layout(std::string_view text, const TextStyle& style, TextBlock& out) {
    out.glyphs.clear();
    out.pixelSize = std::max(1, style.pixelSize);
    // Set before any call to shape, which reads variant_; the copy in the block lets rasterise
    // pick the same faces.
    out.variant = variant_ = FontSet::variantOf(style.bold, style.italic);
    out.lines = 0;
    out.width = 0.0f;
    out.height = 0.0f;
    // Leaves an empty block with no lines; the code below relies on there being a face 0.
    if (fonts_.count() == 0) return;
    fonts_.setPixelSize(out.pixelSize);

    std::vector<float> lineWidths;
    std::vector<std::size_t> lineStarts;  // first glyph of each line in out.glyphs
    std::size_t paraBegin = 0;
    // With <= a newline at the end still opens one more, empty, line: "a\n" makes two lines, and
    // an empty text makes one.
    while (paraBegin <= text.size()) {
        std::size_t paraEnd = text.find('\n', paraBegin);
        if (paraEnd == std::string_view::npos) paraEnd = text.size();
        std::string_view para = text.substr(paraBegin, paraEnd - paraBegin);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // Added to each cluster, this turns offsets in the paragraph into offsets in the whole
        // text.
        const auto clusterBase = static_cast<std::uint32_t>(paraBegin);

        words_.clear();
        wordWidths_.clear();
        if (style.wrapWidth > 0.0f) {
            std::size_t w = 0;
            while (w < para.size()) {
                while (w < para.size() && para[w] == ' ') ++w;
                if (w >= para.size()) break;
                std::size_t e = para.find(' ', w);
                if (e == std::string_view::npos) e = para.size();
                // Split a run of Chinese or Japanese into pieces a line may end between (the
                // wrapper then counts a space between pieces: such lines come out a little
                // short, never too long).
                std::size_t piece = w;
                for (std::size_t i = w; i < e;) {
                    const char32_t cp = decodeAt(para, i);
                    if (i >= e || !breaksAfter(cp)) continue;
                    std::size_t j = i;
                    const char32_t next = decodeAt(para, j);
                    // The mark stays with the piece before it, and the break comes after the mark:
                    // 日本。語 splits into 日, 本。 and 語.
                    if (neverStartsALine(next)) continue;
                    words_.push_back({piece, i});
                    wordWidths_.push_back(shape(para, piece, i, nullptr, 0));
                    piece = i;
                }
                words_.push_back({piece, e});
                wordWidths_.push_back(shape(para, piece, e, nullptr, 0));
                w = e;
            }
        }
        if (words_.empty()) {
            // Text that is not wrapped, or a paragraph with no words, becomes one line over all
            // its bytes. An empty one yields no glyphs but still takes up a line.
            words_.push_back({0, para.size()});
            lines_.assign(1, LineWrapper::Line{0, 1, 0.0f});
        } else {
            const float space = shape(" ", 0, 1, nullptr, 0);
            LineWrapper::wrap(wordWidths_, space, style.wrapWidth, style.visualRightToLeft, lines_);
        }
        for (const auto& line : lines_) {
            const std::size_t b = words_[line.first].begin;
            const std::size_t e = words_[line.last - 1].end;
            lineStarts.push_back(out.glyphs.size());
            // The line is shaped as one range, with the spaces as typed, so its width is the true
            // one and not the wrapper's sum. last is one past the final word.
            lineWidths.push_back(shape(para, b, e, &out.glyphs, clusterBase));
        }
        paraBegin = paraEnd + 1;
    }
    out.lines = static_cast<int>(lineWidths.size());
    for (float w : lineWidths) out.width = std::max(out.width, w);

    // Baselines from the tallest face used, so Devanagari's headline and Arabic's descenders
    // stay inside the block.
    float ascender = 0.0f, descender = 0.0f;
    std::vector<bool> used(static_cast<std::size_t>(fonts_.count()), false);
    // Face 0 counts even when no glyph uses it, so a block of blank lines still has a height.
    used[0] = true;
    for (const auto& g : out.glyphs) used[static_cast<std::size_t>(g.face)] = true;
    for (int f = 0; f < fonts_.count(); ++f) {
        if (!used[static_cast<std::size_t>(f)]) continue;
        const auto& m = fonts_.face(f)->size->metrics;
        ascender = std::max(ascender, static_cast<float>(m.ascender) / 64.0f);
        // FreeType gives the descender as a negative number below the baseline, so it is negated
        // to add to the height.
        descender = std::max(descender, -static_cast<float>(m.descender) / 64.0f);
    }
    // Rounded up to whole pixels so that lines are evenly spaced: 18.3 + 5.2 gives 24, with
    // baselines at 18, 42 and 66.
    const float lineHeight = std::ceil(ascender + descender);
    out.height = lineHeight * static_cast<float>(out.lines);
    for (std::size_t l = 0; l < lineStarts.size(); ++l) {
        const std::size_t end = l + 1 < lineStarts.size() ? lineStarts[l + 1] : out.glyphs.size();
        float shift = 0.0f;
        // Lines align within the widest line, not within wrapWidth: a line of 60 in a block of 100
        // moves by 20 when centred and 40 when set right.
        if (style.align == TextAlign::Center) shift = (out.width - lineWidths[l]) * 0.5f;
        if (style.align == TextAlign::Right) shift = out.width - lineWidths[l];
        const float baseline = std::round(ascender) + lineHeight * static_cast<float>(l);
        for (std::size_t g = lineStarts[l]; g < end; ++g) {
            out.glyphs[g].x += shift;
            out.glyphs[g].y += baseline;
        }
    }
}

// Loads each glyph at the block's size, thickens or slants it where its face lacks the style, and
// merges it into coverage. A glyph that fails to load or render is skipped and the rest are still
// drawn.
void TextShaper::rasterise(const TextBlock& block, std::vector<std::uint8_t>& coverage, int& width,
                           int& height) {
    // Slanted glyphs lean past their advance at the top: room for the last one's lean.
    const int lean = (block.variant & 2)
                         ? static_cast<int>(std::ceil(static_cast<float>(block.pixelSize) * 0.2f))
                         : 0;
    // The 2 leaves a spare column on each side; glyphs are drawn one pixel to the right to match.
    // A width of 40.3 with no lean gives 43.
    width = static_cast<int>(std::ceil(block.width)) + 2 + lean;
    height = static_cast<int>(std::ceil(block.height));
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::max(height, 0)),
                    0);
    // With nothing to draw, the caller gets a size of 0 by 0 and an empty map.
    if (block.glyphs.empty() || height <= 0 || fonts_.count() == 0) {
        width = height = 0;
        coverage.clear();
        return;
    }
    // The font set may have been left at another size since the layout, and the positions fit only
    // this one.
    fonts_.setPixelSize(block.pixelSize);
    // Strokes thickened by 1/24 of the size, as FreeType's own emboldening does; slanted by 12°.
    const auto strength = static_cast<FT_Pos>(fonts_.emboldenPixels() * 64.0f);
    // In 16.16 fixed point 0x3700 is about 0.215: a point 20 pixels above the baseline moves right
    // by 4.3, and one on the baseline stays.
    const FT_Matrix slant{0x10000, 0x3700, 0, 0x10000};
    for (const auto& g : block.glyphs) {
        FT_Face face = fonts_.face(g.face, block.variant);
        const bool bolden = fonts_.syntheticBold(g.face, block.variant);
        const bool slope = fonts_.syntheticItalic(g.face, block.variant);
        if (!bolden && !slope) {
            if (FT_Load_Glyph(face, g.glyph, FT_LOAD_RENDER) != 0) continue;
        } else {
            // An embedded bitmap could not be thickened or slanted, so the outline is asked for.
            // The changes are made in the glyph slot, which the next load refills.
            if (FT_Load_Glyph(face, g.glyph, FT_LOAD_NO_BITMAP) != 0) continue;
            if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
                if (bolden) FT_Outline_Embolden(&face->glyph->outline, strength);
                if (slope) FT_Outline_Transform(&face->glyph->outline, &slant);
            }
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // Other pixel modes do not hold one coverage byte per pixel, so the copy below would
        // misread them.
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
        const int x0 = static_cast<int>(std::lround(g.x)) + slot->bitmap_left + 1;
        // bitmap_top counts up from the baseline: with the baseline at 18 and a top of 14, the
        // first row is 4.
        const int y0 = static_cast<int>(std::lround(g.y)) - slot->bitmap_top;
        for (unsigned r = 0; r < bm.rows; ++r) {
            const int y = y0 + static_cast<int>(r);
            if (y < 0 || y >= height) continue;
            // pitch is the signed step between rows and can differ from the width, so rows are
            // found by it.
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
            for (unsigned c = 0; c < bm.width; ++c) {
                const int x = x0 + static_cast<int>(c);
                if (x < 0 || x >= width) continue;
                auto& dst = coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)];
                // Taking the larger value keeps overlapping glyphs from overflowing a byte: 200
                // over 100 stays 200.
                dst = std::max<std::uint8_t>(dst, src[c]);
            }
        }
    }
}

}  // namespace lv
