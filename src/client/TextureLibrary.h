#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lv {

// Textures by a material's asset name: data/textures/<name>.png when the game ships one, else a
// tileable texture made from what the name says (grass, cultivated soil, stubble, crop, a lush
// sprayed crop, a track, water, road, wood, or a plain grain), so a field reads as grass or
// furrows and tiling and offset still show. Each is made or loaded once, at the first frame that
// asks for it.
class TextureLibrary {
public:
    explicit TextureLibrary(std::filesystem::path dir) : dir_(std::move(dir)) {}
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    ~TextureLibrary();

    // A 1x1 white texture: what untextured materials sample.
    unsigned white();
    unsigned get(std::string_view name);
    // The shipped file only; 0 when there is none (UI sprites then draw as plain colour).
    unsigned find(std::string_view name);
    // What a name without a file is made as: "grass", "soil", "stubble", "lush", "track",
    // "crop", "water", "road", "wood" or "grain".
    static std::string_view kindOf(std::string_view name);

    // How the scene shader treats a surface: land (grass, a track) gets its repeat broken up by
    // a second turned copy, a field in rows keeps its rows but gets the same patchiness, water
    // its ripples and sheen.
    enum class Surface { Plain, Land, Rows, Water };
    static Surface surfaceOfKind(std::string_view kind);
    // The surface of a texture name, answered from the cache after the first time.
    Surface surfaceOf(std::string_view name);
    // The tiling noise that breaks up a ground texture's repeat (GroundTextures::variation).
    unsigned variation();

    // Whether a minified texture blends its two nearest mipmaps (the default) or takes the
    // nearest one: half the texture reads, for a renderer that draws on the CPU at its lower
    // quality steps. Applies to every texture made so far and to those made later.
    void blendMipmaps(bool blend);

    static constexpr int proceduralSize = 256;

private:
    unsigned upload(const unsigned char* rgba, int width, int height, bool repeat);
    unsigned procedural(std::string_view name);

    std::filesystem::path dir_;
    unsigned load(std::string_view name);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // Looked up by view every frame for every renderer: no string is built for a lookup.
    std::unordered_map<std::string, unsigned, NameHash, std::equal_to<>> textures_;
    unsigned white_ = 0;
    unsigned variation_ = 0;
    bool blendMipmaps_ = true;
    std::unordered_map<std::string, unsigned, NameHash, std::equal_to<>> made_;  // by kind
    struct Resolved {
        unsigned texture;
        Surface surface;
    };
    std::unordered_map<std::string, Resolved, NameHash, std::equal_to<>> resolved_;  // get()
};

}  // namespace lv
