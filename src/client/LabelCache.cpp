/*
 * Keeps rendered text as GL textures, so a label is shaped and uploaded once and then reused.
 * get() looks up the text with its style and, on a miss, lays it out, rasterises it and uploads
 * the coverage. Each use stamps the entry with the current frame, and endFrame() advances that
 * count and drops entries left idle. Deleting textures, in the destructor too, needs the GL
 * context to be current.
 */
#include "client/LabelCache.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "client/Gl.h"

namespace lv {

namespace {

// Packs the style into one number. Alignment has the low three bits, so its values must stay below
// 8: alignment 2 with bold gives 18.
int flagsOf(const TextStyle& s) {
    return static_cast<int>(s.align) | (s.visualRightToLeft ? 8 : 0) | (s.bold ? 16 : 0) |
           (s.italic ? 32 : 0);
}

}  // namespace

std::size_t LabelCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    // Large odd multipliers spread small sizes and widths over the whole hash.
    h ^= static_cast<std::size_t>(k.px) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::size_t>(k.wrap) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<std::size_t>(k.flags) << 3;
    return h;
}

LabelCache::~LabelCache() {
    clear();
}

const LabelCache::Label& LabelCache::get(std::string_view text, const TextStyle& style) {
    // The view borrows the text, so a hit copies no string. The wrap width loses its fraction:
    // 200.2 and 200.8 share an entry.
    const KeyView key{text, style.pixelSize, static_cast<int>(style.wrapWidth), flagsOf(style)};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.label;
    }
    Entry entry;
    entry.lastUsed = frame_;
    shaper_.layout(text, style, block_);
    int w = 0, h = 0;
    shaper_.rasterise(block_, coverage_, w, h);
    // Text without visible pixels gets no texture, but its entry is still stored, which saves
    // shaping it again.
    if (w > 0 && h > 0) {
        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        // Coverage rows are packed without padding; under the default alignment of 4, a 5-pixel
        // row would be read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
        // WebGL has no swizzle: white with the coverage as alpha, four channels.
        std::vector<std::uint8_t> rgba(
            static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
        for (std::size_t i = 0; i < rgba.size() / 4; ++i) rgba[i * 4 + 3] = coverage_[i];
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
#else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, coverage_.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // One channel on the GPU, read as white with the coverage as alpha.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
        // There is a single mip level, and the default minifying filter would need the full set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        entry.label = {tex, w, h};
    }
    // The stored key owns a copy of the text. The label stays usable until endFrame() or clear()
    // drops its entry.
    auto [it, inserted] =
        entries_.emplace(Key{std::string(text), key.px, key.wrap, key.flags}, entry);
    (void)inserted;
    return it->second.label;
}

void LabelCache::endFrame(std::uint64_t maxIdleFrames) {
    ++frame_;
    // Sweep once a second or so; a sweep is a walk over a few hundred entries at most.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With a limit of 300, a label last used in frame 100 survives the sweep at 360 and goes
        // at 420.
        if (frame_ - it->second.lastUsed > maxIdleFrames) {
            if (it->second.label.texture) glDeleteTextures(1, &it->second.label.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void LabelCache::clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.label.texture) glDeleteTextures(1, &entry.label.texture);
    }
    entries_.clear();
}

}  // namespace lv
