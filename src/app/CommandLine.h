#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lv {

struct CommandLine {
    bool headless = false;
    std::optional<std::string> script;  // "-" for standard input
    std::optional<std::string> dataDir;
    std::optional<unsigned> seed;
    std::optional<float> seconds;           // how long a plain headless run lasts
    std::optional<std::string> screenshot;  // the window saves a PNG at --after seconds
    std::optional<float> after;
    std::optional<std::string> autoplay;  // the levels the autopilot plays, e.g. "1-50"
    bool soak = false;                    // the autopilot plays with pauses, restarts and flaky ads
    bool help = false;
    bool version = false;
    std::vector<std::string> errors;

    static CommandLine parse(int argc, char** argv);
    static const char* usage();
};

}  // namespace lv
