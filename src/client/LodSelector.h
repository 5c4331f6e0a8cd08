#pragma once

#include <cstdint>
#include <vector>

namespace lv {

// Which of a mesh's levels of detail to draw, from how big the object looks: its bounding
// radius in pixels on screen. Each object remembers the level it had, and leaves it only when
// its size has moved a tenth past the threshold, so an object at the edge does not flicker
// between two meshes. Objects under a couple of pixels are not drawn at all.
class LodSelector {
public:
    static constexpr int kLevels = 3;
    // A level, or `kHidden` for an object too small to draw.
    static constexpr int kHidden = kLevels;
    // Radius on screen (pixels) below which the next coarser level is drawn.
    static constexpr float kCoarserBelow[kLevels - 1] = {60.0f, 22.0f};
    static constexpr float kHiddenBelow = 1.5f;
    static constexpr float kHysteresis = 0.1f;

    // `key` names the object in one view (never 0); `pixels` is its radius on screen.
    int choose(std::uintptr_t key, float pixels);
    // How many times the first threshold an object must measure to keep its finest level: 1 as
    // above; more on a slow renderer's lean steps, where the finest meshes' small parts (ears of
    // wheat, tread lugs) are under a pixel and their triangles cost most of the frame.
    void setFinestNeeds(float times) { finestNeeds_ = times; }
    // A new scene: every remembered level goes.
    void forget();
    std::size_t remembered() const { return used_; }

    // The level for `pixels` on its own, given the level the object had.
    static int levelFor(float pixels, int previous, float finestNeeds = 1.0f);

private:
    struct Slot {
        std::uintptr_t key = 0;
        std::uint8_t level = 0;
    };
    Slot& slotOf(std::uintptr_t key);
    void grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    float finestNeeds_ = 1.0f;
};

}  // namespace lv
