#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/LineWrapper.h"

struct hb_buffer_t;

namespace lv {

class FontSet;

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
    int pixelSize = 20;
    float wrapWidth = 0.0f;  // 0: no wrapping, only the text's own line breaks
    TextAlign align = TextAlign::Left;
    // The text is already in visual order (shaped Arabic): it is laid out left to right as it
    // stands, never reordered, and wrapped from its end.
    bool visualRightToLeft = false;
    bool bold = false;
    bool italic = false;
};

struct PlacedGlyph {
    int face = 0;
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // byte offset in the text of the character it came from
    float x = 0.0f;             // pen position on the baseline, pixels from the block's left
    float y = 0.0f;             // baseline, pixels from the block's top
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int pixelSize = 0;
    int variant = 0;  // FontSet::variantOf the style: which faces the glyph numbers belong to
    int lines = 0;
    float width = 0.0f;
    float height = 0.0f;
};

// Shapes labels with HarfBuzz (conjuncts, vowel signs, marks and kerning come out right in
// every script) across the fallback faces, wraps them, and rasterises them with FreeType.
class TextShaper {
public:
    explicit TextShaper(FontSet& fonts);
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;
    ~TextShaper();

    void layout(std::string_view utf8, const TextStyle& style, TextBlock& out);
    // Coverage 0..255, `width` x `height`, top row first; empty for an empty block.
    void rasterise(const TextBlock& block, std::vector<std::uint8_t>& coverage, int& width,
                   int& height);

private:
    struct WordRange {
        std::size_t begin;
        std::size_t end;
    };
    // Shapes text[begin, end) (context from the whole paragraph) starting at pen x = 0; appends
    // the glyphs when `out` is given. Returns the advance.
    float shape(std::string_view paragraph, std::size_t begin, std::size_t end,
                std::vector<PlacedGlyph>* out, std::uint32_t clusterBase);

    FontSet& fonts_;
    hb_buffer_t* buffer_;
    std::vector<WordRange> words_;
    std::vector<float> wordWidths_;
    std::vector<LineWrapper::Line> lines_;
    std::vector<PlacedGlyph> lineGlyphs_;
    int variant_ = 0;  // of the block being laid out
};

}  // namespace lv
