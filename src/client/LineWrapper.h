#pragma once

#include <cstddef>
#include <vector>

namespace lv {

// Greedy line breaking over the words of one paragraph, by their drawn widths.
//
// Words are given in the order they stand in the string. For Arabic the string is already in
// visual order (the shaper reversed it), so the first word read is the last one on screen: lines
// are filled from the end of the string (the reading order) and each line then keeps its words
// in visual order. A word wider than the line gets a line of its own.
class LineWrapper {
public:
    struct Line {
        std::size_t first = 0;  // words [first, last) of the string, drawn left to right
        std::size_t last = 0;
        float width = 0.0f;
    };

    static void wrap(const std::vector<float>& wordWidths, float spaceWidth, float maxWidth,
                     bool visualRightToLeft, std::vector<Line>& lines);
};

}  // namespace lv
