#pragma once

#include <cstdint>
#include <vector>

namespace lv::test {

// Statistics over a region of an RGBA frame (top row first): enough to tell that something
// drew where it should, without comparing against stored pictures.
struct Pixels {
    const std::vector<std::uint8_t>* pixels;
    int width;
    int height;

    const std::uint8_t* at(int x, int y) const {
        return &(*pixels)[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4];
    }
    // Pixels of the region [x0, x1) x [y0, y1) for which `pred(r, g, b)` holds.
    template <class Pred>
    int count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = at(x, y);
                if (pred(p[0], p[1], p[2])) ++n;
            }
        return n;
    }
    template <class Pred>
    double share(int x0, int y0, int x1, int y1, Pred pred) const {
        return static_cast<double>(count(x0, y0, x1, y1, pred)) /
               static_cast<double>((x1 - x0) * (y1 - y0));
    }
    // How many different colours (coarsely binned) the whole frame has: 1 for a blank one.
    int distinctColours() const {
        std::vector<bool> seen(4096, false);
        int n = 0;
        const std::vector<std::uint8_t>& rgba = *pixels;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            const int key = ((rgba[i] >> 4) << 8) | ((rgba[i + 1] >> 4) << 4) | (rgba[i + 2] >> 4);
            if (!seen[static_cast<std::size_t>(key)]) {
                seen[static_cast<std::size_t>(key)] = true;
                ++n;
            }
        }
        return n;
    }
};

}  // namespace lv::test
