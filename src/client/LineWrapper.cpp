/*
 * Fills lines greedily in reading order, keeping a running width and closing a line when the next
 * word would overflow it.
 */
#include "client/LineWrapper.h"

namespace lv {

void LineWrapper::wrap(const std::vector<float>& wordWidths, float spaceWidth, float maxWidth,
                       bool visualRightToLeft, std::vector<Line>& lines) {
    lines.clear();
    const std::size_t n = wordWidths.size();
    if (n == 0) {
        // An empty paragraph still yields one line, with an empty range and zero width.
        lines.push_back({});
        return;
    }
    // Walk the words in reading order; `at(k)` is the index in the string of the k-th word read.
    auto at = [&](std::size_t k) { return visualRightToLeft ? n - 1 - k : k; };
    std::size_t start = 0;
    float width = wordWidths[at(0)];
    // The extra pass at k == n has no word to add and just closes the last line.
    for (std::size_t k = 1; k <= n; ++k) {
        const bool fits =
            k < n && (maxWidth <= 0.0f || width + spaceWidth + wordWidths[at(k)] <= maxWidth);
        if (fits) {
            width += spaceWidth + wordWidths[at(k)];
            continue;
        }
        Line line;
        line.width = width;
        // Reading positions become string indices: with n = 5, start = 0 and k = 2, the line is
        // [3, 5).
        if (visualRightToLeft) {
            line.first = at(k - 1);
            line.last = at(start) + 1;
        } else {
            line.first = start;
            line.last = k;
        }
        lines.push_back(line);
        if (k < n) {
            start = k;
            width = wordWidths[at(k)];
        }
    }
}

}  // namespace lv
