/*
 * Turns the program's arguments into a CommandLine and holds the help text. parse walks the
 * arguments once, filling fields and collecting problems in errors instead of stopping, then
 * checks which options may go together. It prints nothing and does not exit, so the caller must
 * look at errors, help and version before using the rest.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace lv {

CommandLine CommandLine::parse(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument as the option's value and moves i past it, so the loop does
        // not read it as an option. The value is not inspected, which lets --script accept a lone
        // dash. At the end of the list it records an error and returns nullopt.
        auto next = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                c.errors.push_back(std::string(arg) + " needs " + what);
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            c.headless = true;
        } else if (arg == "--script") {
            c.script = next("a file (or - for standard input)");
        } else if (arg == "--data-dir") {
            c.dataDir = next("a directory");
        } else if (arg == "--seed") {
            if (auto v = next("a number")) {
                char* end = nullptr;
                const unsigned long n = std::strtoul(v->c_str(), &end, 10);
                // strtoul stops at the first character it cannot use: for "12x" end points at the
                // x, and the value is refused. An empty string leaves end on the terminator, so it
                // passes the first test and needs the second.
                if (*end != '\0' || v->empty()) {
                    c.errors.push_back("--seed needs a number");
                } else {
                    c.seed = static_cast<unsigned>(n);
                }
            }
        } else if (arg == "--seconds") {
            if (auto v = next("a number of seconds")) {
                char* end = nullptr;
                const float s = std::strtof(v->c_str(), &end);
                // strtof also reads "inf" and "nan", and gives infinity for a value too large for
                // a float, such as 1e99; isfinite refuses all of these. Zero is accepted.
                if (*end != '\0' || v->empty() || !std::isfinite(s) || s < 0) {
                    c.errors.push_back("--seconds needs a number of seconds");
                } else {
                    c.seconds = s;
                }
            }
        } else if (arg == "--screenshot") {
            c.screenshot = next("a file to save the PNG in");
        } else if (arg == "--after") {
            if (auto v = next("a number of seconds")) {
                char* end = nullptr;
                const float s = std::strtof(v->c_str(), &end);
                if (*end != '\0' || v->empty() || !std::isfinite(s) || s < 0) {
                    c.errors.push_back("--after needs a number of seconds");
                } else {
                    c.after = s;
                }
            }
        } else if (arg == "--autoplay") {
            // The level list is kept as text and is not checked here.
            c.autoplay = next("levels (e.g. 1-50, 3 or 2,4,8-9)");
        } else if (arg == "--soak") {
            c.soak = true;
        } else if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else if (arg == "--version") {
            c.version = true;
        } else {
            c.errors.push_back("unknown option " + std::string(arg));
        }
    }
    // These checks wait until the loop is over so that the order of options does not matter:
    // --after 2 may come before --screenshot. An option whose value was missing counts as not
    // given, so --soak --autoplay reports two errors.
    if (c.after && !c.screenshot) c.errors.push_back("--after goes with --screenshot");
    if (c.screenshot && c.headless)
        c.errors.push_back("--screenshot needs the window (no --headless)");
    if (c.autoplay && c.script) c.errors.push_back("--autoplay and --script do not go together");
    if (c.soak && !c.autoplay) c.errors.push_back("--soak goes with --autoplay");
    return c;
}

// This text is written by hand apart from parse, so a new option has to be added in both places.
const char* CommandLine::usage() {
    return "usage: loamvale [--headless] [--script FILE|-] [--data-dir DIR] [--seed N] [--seconds "
           "S]\n"
           "                [--screenshot FILE [--after S]] [--autoplay LEVELS [--soak]]\n"
           "  (no option)       play in a window\n"
           "  --headless        run the game loop without a window at a fixed 1/60 s frame\n"
           "  --script FILE     drive the game with automation commands (docs/automation.md)\n"
           "  --data-dir DIR    keep saves, settings and the log in DIR\n"
           "  --seed N          seed the game's random numbers\n"
           "  --seconds S       stop after S seconds of game time\n"
           "  --screenshot FILE save the window as a PNG after --after S seconds (default 0), then "
           "quit\n"
           "  --after S         when to take the screenshot, in seconds of game time at 1/60 s "
           "frames\n"
           "  --autoplay LEVELS play LEVELS (1-50, 3, 2,4,8-9) from the level map as a player "
           "would, one\n"
           "                    row per level, at 1/60 s frames without a window\n"
           "  --soak            while playing, pause, change the language, restart levels, quit "
           "and\n"
           "                    relaunch, idle until the fuel runs out, and let the ads fail, all "
           "drawn\n"
           "                    from --seed; checks rewards, coins, progress and stuck screens; a "
           "last\n"
           "                    soak line, and exit status 3 when a check failed\n"
           "  --version         print the version and quit\n"
           "The game's data folder is found beside the program or under its share/loamvale, or\n"
           "where LOAMVALE_DATA_DIR points.\n";
}

}  // namespace lv
