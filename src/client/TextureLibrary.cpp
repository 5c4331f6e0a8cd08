#include "client/TextureLibrary.h"

#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "client/Gl.h"
#include "engine/core/Log.h"

namespace lv {

TextureLibrary::~TextureLibrary() {
    for (auto& [name, tex] : textures_) {
        if (tex) glDeleteTextures(1, &tex);
    }
    for (auto& [kind, tex] : made_) glDeleteTextures(1, &tex);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned TextureLibrary::upload(const unsigned char* rgba, int width, int height, bool repeat) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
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

std::string_view TextureLibrary::kindOf(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto has = [&](std::initializer_list<const char*> words) {
        for (const char* w : words) {
            if (lower.find(w) != std::string::npos) return true;
        }
        return false;
    };
    if (has({"cultivat", "plough", "plow", "soil", "dirt", "mud", "furrow", "seed"})) return "soil";
    if (has({"grass", "meadow", "lawn"})) return "grass";
    if (has({"wheat", "crop", "hay", "straw", "corn", "harvest"})) return "crop";
    if (has({"water", "pond", "river", "lake"})) return "water";
    if (has({"road", "asphalt", "tarmac", "concrete"})) return "road";
    if (has({"wood", "bark", "log", "tree", "plank"})) return "wood";
    return "grain";
}

unsigned TextureLibrary::procedural(std::string_view name) {
    const std::string_view kind = kindOf(name);
    if (auto it = made_.find(kind); it != made_.end()) return it->second;
    // Tileable value noise from a fixed hash: the same texture on every run and machine.
    constexpr int n = 64;
    auto hash = [](int x, int y, int period) {
        std::uint32_t h =
            static_cast<std::uint32_t>(((x % period) + period) % period) * 374761393u +
            static_cast<std::uint32_t>(((y % period) + period) % period) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xFF) / 255.0f;
    };
    auto noise = [&](int x, int y, int cell) {
        const int period = n / cell;
        const float fx = static_cast<float>(x) / static_cast<float>(cell),
                    fy = static_cast<float>(y) / static_cast<float>(cell);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        const float a = hash(ix, iy, period), b = hash(ix + 1, iy, period);
        const float c = hash(ix, iy + 1, period), d = hash(ix + 1, iy + 1, period);
        return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
    };
    std::vector<unsigned char> px(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float v = 0.6f * noise(x, y, 8) + 0.4f * noise(x, y, 2);
            float r = 0.85f + 0.15f * v, g = r, b = r;
            if (kind == "grass") {
                r = 0.30f + 0.15f * v;
                g = 0.55f + 0.25f * v;
                b = 0.20f + 0.10f * v;
            } else if (kind == "soil") {
                // Furrows: dark rows across the tile, as a plough leaves them.
                const float row = 0.5f + 0.5f * std::cos(static_cast<float>(y) * 6.2831853f / 8.0f);
                const float k = 0.65f + 0.2f * v + 0.15f * row;
                r = 0.45f * k;
                g = 0.32f * k;
                b = 0.20f * k;
            } else if (kind == "crop") {
                const float row = 0.5f + 0.5f * std::cos(static_cast<float>(x) * 6.2831853f / 4.0f);
                r = 0.80f + 0.15f * v;
                g = 0.65f + 0.15f * v * row;
                b = 0.25f + 0.1f * v;
            } else if (kind == "water") {
                r = 0.15f + 0.1f * v;
                g = 0.35f + 0.15f * v;
                b = 0.60f + 0.2f * v;
            } else if (kind == "road") {
                r = g = b = 0.30f + 0.12f * v;
            } else if (kind == "wood") {
                const float ring = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.8f + 3.0f * v);
                r = 0.45f + 0.15f * ring;
                g = 0.30f + 0.1f * ring;
                b = 0.15f + 0.05f * ring;
            }
            unsigned char* p = &px[static_cast<std::size_t>((y * n + x) * 4)];
            p[0] = static_cast<unsigned char>(std::clamp(r, 0.0f, 1.0f) * 255.0f);
            p[1] = static_cast<unsigned char>(std::clamp(g, 0.0f, 1.0f) * 255.0f);
            p[2] = static_cast<unsigned char>(std::clamp(b, 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
        }
    }
    const unsigned tex = upload(px.data(), n, n, true);
    made_.emplace(std::string(kind), tex);
    return tex;
}

unsigned TextureLibrary::load(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    unsigned tex = 0;
    const auto file = dir_ / (std::string(name) + ".png");
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        int w = 0, h = 0, comp = 0;
        unsigned char* data = stbi_load(file.c_str(), &w, &h, &comp, 4);
        if (data) {
            tex = upload(data, w, h, true);
            stbi_image_free(data);
        } else {
            Log::warn("texture unreadable: " + file.string());
        }
    }
    textures_.emplace(std::string(name), tex);
    return tex;
}

unsigned TextureLibrary::find(std::string_view name) {
    return name.empty() ? 0 : load(name);
}

unsigned TextureLibrary::get(std::string_view name) {
    if (name.empty()) return white();
    // Answered from here after the first time, so a frame builds no strings.
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    unsigned tex = load(name);
    if (!tex) tex = procedural(name);
    resolved_.emplace(std::string(name), tex);
    return tex;
}

}  // namespace lv
