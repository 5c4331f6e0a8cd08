#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lv {

// The samples of each clip, by the clip's name: data/audio/<name>.wav when the game ships one,
// else a sound made here from what the name says it is (an engine hum, a click, attach and
// detach, a horn, an event chime, a coin jingle, clear and fail jingles, music). Mono floats at
// `rate`; made once.
class SoundBank {
public:
    static constexpr int rate = 44100;

    explicit SoundBank(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::vector<float>& get(std::string_view clipName);
    // What a name is made as when no file is there: "hum", "click", "tick", "attach", "detach",
    // "horn", "coin", "clear", "fail", "music", "moo", "airbrake", "hiss" or "chime".
    static std::string_view kindOf(std::string_view clipName);
    // Whether a clip is music (composed as it plays by the mixer); allocates nothing.
    static bool isMusic(std::string_view clipName);
    // Whether a clip is a control's click (the screens play their own on some buttons);
    // allocates nothing.
    static bool isClick(std::string_view clipName);
    static std::vector<float> synthesize(std::string_view kind);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    bool load(const std::filesystem::path& file, std::vector<float>& out) const;

    std::filesystem::path dir_;
    std::unordered_map<std::string, std::vector<float>, NameHash, std::equal_to<>> sounds_;
};

}  // namespace lv
