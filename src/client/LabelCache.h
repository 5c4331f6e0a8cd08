#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/TextShaper.h"

namespace lv {

// Shaped, rasterised labels as GL textures (white, coverage in alpha; the UI tints them), made
// once per text and style and dropped when not drawn for a while, so a steady screen shapes
// nothing and allocates nothing.
class LabelCache {
public:
    struct Label {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };

    explicit LabelCache(TextShaper& shaper) : shaper_(shaper) {}
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;
    ~LabelCache();

    const Label& get(std::string_view text, const TextStyle& style);
    // Forgets labels not drawn for `maxIdleFrames` frames.
    void endFrame(std::uint64_t maxIdleFrames = 600);
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct KeyView {
        std::string_view text;
        int px;
        int wrap;
        int flags;
        bool operator==(const KeyView&) const = default;
    };
    struct Key {
        std::string text;
        int px;
        int wrap;
        int flags;
        KeyView view() const { return {text, px, wrap, flags}; }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(k.view()); }
    };
    struct Eq {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const { return a.view() == b.view(); }
        bool operator()(const KeyView& a, const Key& b) const { return a == b.view(); }
        bool operator()(const Key& a, const KeyView& b) const { return a.view() == b; }
    };
    struct Entry {
        Label label;
        std::uint64_t lastUsed = 0;
    };

    TextShaper& shaper_;
    std::unordered_map<Key, Entry, Hash, Eq> entries_;
    std::uint64_t frame_ = 0;
    TextBlock block_;
    std::vector<std::uint8_t> coverage_;
};

}  // namespace lv
