/*
 * Turns a material's name into an OpenGL texture id, from a PNG when there is one and otherwise
 * from a generated pattern. A lookup tries the resolved names first, then the file cache, then the
 * textures made per kind, so disk and pixel work happen once. The file cache and the per-kind
 * cache own their texture ids, while the resolved entries only repeat them. A current GL context
 * is needed for whatever creates, changes or deletes a texture, the destructor included.
 */
#include "client/TextureLibrary.h"

#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "client/Gl.h"
#include "client/GroundTextures.h"
#include "engine/core/Log.h"

namespace lv {

TextureLibrary::~TextureLibrary() {
    // A 0 here records a name with no usable file, so there is nothing to delete. The ids in
    // resolved_ are the same ones held by these maps and white_, so deleting through it too would
    // free them twice.
    for (auto& [name, tex] : textures_) {
        if (tex) glDeleteTextures(1, &tex);
    }
    for (auto& [kind, tex] : made_) glDeleteTextures(1, &tex);
    if (white_) glDeleteTextures(1, &white_);
    if (variation_) glDeleteTextures(1, &variation_);
}

unsigned TextureLibrary::upload(const unsigned char* rgba, int width, int height, bool repeat) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Mipmaps are built from level 0, so the pixels must be uploaded first; both minifying filters
    // below read them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    blendMipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return tex;
}

void TextureLibrary::blendMipmaps(bool blend) {
    if (blend == blendMipmaps_) return;
    blendMipmaps_ = blend;
    const GLint filter = blend ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    auto set = [filter](unsigned tex) {
        if (!tex) return;
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    };
    // resolved_ needs no pass of its own, since its ids all come from textures_ and made_.
    for (const auto& [name, tex] : textures_) set(tex);
    for (const auto& [kind, tex] : made_) set(tex);
    set(white_);
    set(variation_);
    glBindTexture(GL_TEXTURE_2D, 0);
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
    // The first match wins, so the order matters: "harvested_wheat" must stop here as stubble,
    // because "harvest" and "wheat" further down would make it crop. Likewise "dirt_road" is a
    // track, not a road. The results are literals, so the returned view outlives the lowered copy.
    if (has({"stubble", "harvested", "reaped"})) return "stubble";
    if (has({"sprayed", "lush"})) return "lush";
    if (has({"track", "gravel", "dirt", "path"})) return "track";
    if (has({"cultivat", "plough", "plow", "soil", "mud", "furrow", "seed"})) return "soil";
    if (has({"grass", "meadow", "lawn"})) return "grass";
    if (has({"wheat", "crop", "hay", "straw", "corn", "harvest"})) return "crop";
    if (has({"water", "pond", "river", "lake", "stream"})) return "water";
    if (has({"road", "asphalt", "tarmac", "concrete"})) return "road";
    if (has({"wood", "bark", "log", "tree", "plank"})) return "wood";
    return "grain";
}

TextureLibrary::Surface TextureLibrary::surfaceOfKind(std::string_view kind) {
    if (kind == "water") return Surface::Water;
    if (kind == "grass" || kind == "track") return Surface::Land;
    if (kind == "soil" || kind == "stubble" || kind == "lush" || kind == "crop") {
        return Surface::Rows;
    }
    return Surface::Plain;
}

unsigned TextureLibrary::procedural(std::string_view name) {
    const std::string_view kind = kindOf(name);
    // Keyed by kind, not name: "meadow" and "lawn" share one grass texture.
    if (auto it = made_.find(kind); it != made_.end()) return it->second;
    // upload() reads 256 x 256 x 4 = 262144 bytes from this buffer.
    const std::vector<unsigned char> px = GroundTextures::make(kind, proceduralSize);
    const unsigned tex = upload(px.data(), proceduralSize, proceduralSize, true);
    made_.emplace(std::string(kind), tex);
    return tex;
}

unsigned TextureLibrary::variation() {
    if (!variation_) {
        const std::vector<unsigned char> px = GroundTextures::variation(proceduralSize);
        variation_ = upload(px.data(), proceduralSize, proceduralSize, true);
    }
    return variation_;
}

unsigned TextureLibrary::load(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    unsigned tex = 0;
    const auto file = dir_ / (std::string(name) + ".png");
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        int w = 0, h = 0, comp = 0;
        // The final 4 forces RGBA whatever the file holds, which is the layout upload() reads.
        unsigned char* data = stbi_load(file.c_str(), &w, &h, &comp, 4);
        if (data) {
            tex = upload(data, w, h, true);
            stbi_image_free(data);
        } else {
            Log::warn("texture unreadable: " + file.string());
        }
    }
    // Failures are stored as 0 too, so a missing or unreadable file is tried, and warned about,
    // only once.
    textures_.emplace(std::string(name), tex);
    return tex;
}

unsigned TextureLibrary::find(std::string_view name) {
    return name.empty() ? 0 : load(name);
}

unsigned TextureLibrary::get(std::string_view name) {
    if (name.empty()) return white();
    // Answered from here after the first time, so a frame builds no strings.
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second.texture;
    unsigned tex = load(name);
    if (!tex) tex = procedural(name);
    // The surface follows from the name even when the texture came from a file.
    resolved_.emplace(std::string(name), Resolved{tex, surfaceOfKind(kindOf(name))});
    return tex;
}

TextureLibrary::Surface TextureLibrary::surfaceOf(std::string_view name) {
    if (name.empty()) return Surface::Plain;
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second.surface;
    get(name);
    // get() has just added the entry for this non-empty name, so the lookup cannot miss.
    return resolved_.find(name)->second.surface;
}

}  // namespace lv
