/*
 * Hands out GL textures by name, loading each PNG from the library's directory on first request
 * and caching the result, failures included. Both lookups go through load() and differ only in
 * what a miss gives: find() passes on 0, while get() substitutes the generated grain, or white for
 * an empty name. The library owns every texture it returns, so callers must not delete them.
 * Uploads and the destructor need the GL context to be current.
 */
#include "app/client/TextureLibrary.h"

#include <stb_image.h>

#include <cstdint>
#include <system_error>
#include <vector>

#include "app/client/Gl.h"
#include "engine/core/Log.h"

namespace lv {

TextureLibrary::~TextureLibrary() {
    // A cached 0 marks a name that gave no texture, so there is nothing to delete.
    for (auto& [name, tex] : textures_) {
        if (tex) glDeleteTextures(1, &tex);
    }
    if (grain_) glDeleteTextures(1, &grain_);
    if (white_) glDeleteTextures(1, &white_);
}

// Expects tightly packed 4-byte RGBA pixels. The new texture stays bound to GL_TEXTURE_2D on the
// active unit, so a first lookup in the middle of drawing replaces the caller's binding.
unsigned TextureLibrary::upload(const unsigned char* rgba, int width, int height, bool repeat) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter below reads mipmaps; without the full chain the texture would be
    // incomplete and not sample properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return tex;
}

unsigned TextureLibrary::white() {
    if (!white_) {
        const unsigned char px[4] = {255, 255, 255, 255};
        white_ = upload(px, 1, 1, true);
    }
    return white_;
}

unsigned TextureLibrary::grain() {
    if (grain_) return grain_;
    // Tileable value noise from a fixed hash: the same grain on every run and machine.
    constexpr int n = 64;
    std::vector<unsigned char> px(n * n * 4);
    // Gives a lattice point a value from 0 to 1. Masking with 7 wraps the 8 by 8 lattice, so point
    // 8 equals point 0 and opposite edges of the tile join without a seam.
    auto hash = [](int x, int y) {
        std::uint32_t h = static_cast<std::uint32_t>(x & 7) * 374761393u +
                          static_cast<std::uint32_t>(y & 7) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xFF) / 255.0f;
    };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Each lattice cell spans 8 pixels: x = 12 gives fx = 1.5, so ix = 1 and tx = 0.5,
            // halfway between points 1 and 2.
            const float fx = static_cast<float>(x) / 8.0f, fy = static_cast<float>(y) / 8.0f;
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
            const float a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1), d = hash(ix + 1, iy + 1);
            const float v = (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
            // Keeps the grey between 205 and 255, a light grain; v = 0.5 gives 230.
            const auto g = static_cast<unsigned char>(205.0f + 50.0f * v);
            unsigned char* p = &px[static_cast<std::size_t>((y * n + x) * 4)];
            p[0] = p[1] = p[2] = g;
            p[3] = 255;
        }
    }
    grain_ = upload(px.data(), n, n, true);
    return grain_;
}

unsigned TextureLibrary::load(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    unsigned tex = 0;
    const auto file = dir_ / (std::string(name) + ".png");
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        int w = 0, h = 0, comp = 0;
        // Asking for 4 channels makes stb_image expand any PNG to the RGBA layout upload() reads.
        unsigned char* data = stbi_load(file.c_str(), &w, &h, &comp, 4);
        if (data) {
            tex = upload(data, w, h, true);
            stbi_image_free(data);
        } else {
            Log::warn("texture unreadable: " + file.string());
        }
    }
    // Stored even when 0, so a missing or unreadable file is tried and logged once; a file added
    // later is not picked up under that name.
    textures_.emplace(std::string(name), tex);
    return tex;
}

unsigned TextureLibrary::find(std::string_view name) { return name.empty() ? 0 : load(name); }

unsigned TextureLibrary::get(std::string_view name) {
    if (name.empty()) return white();
    const unsigned tex = load(name);
    return tex ? tex : grain();
}

}  // namespace lv
