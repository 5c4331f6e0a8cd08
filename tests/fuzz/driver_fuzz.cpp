// Driver scripts of any shape, line by line, against the real game: the parser must answer every
// line with an action or an error, never a crash. One game serves every input, as one driver run
// serves a whole script.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "app/GameHost.h"
#include "app/ScriptDriver.h"

namespace {

std::string_view firstWord(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line.substr(0, line.find_first_of(" \t"));
}

// A script may ask for hours of play; that is a request, not a fault, so the fuzzer keeps each
// line to a few frames and spends its time on parsing.
bool tooLong(std::string_view line) {
    const std::string_view command = firstWord(line);
    if (command != "frames" && command != "seconds") return false;
    const std::string rest(line.substr(line.find(command) + command.size()));
    char* end = nullptr;
    const double amount = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return false;
    return !(std::fabs(amount) <= (command == "frames" ? 20.0 : 0.3));
}

lv::ScriptDriver& driver() {
    static lv::GameHost* host = [] {
        lv::HostOptions options;
        options.dataDir = (lv::fuzz::scratch() / "data").string();
        options.headless = true;
        return new lv::GameHost(options);
    }();
    static std::FILE* sink = std::fopen("/dev/null", "w");
    static lv::ScriptDriver* d = new lv::ScriptDriver(*host, sink);
    return *d;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    driver();
    lv::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script = lv::fuzz::bytes(data, size);
    lv::ScriptDriver& d = driver();
    int number = 0;
    while (!script.empty() && number < 64) {
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        ++number;
        if (tooLong(line)) continue;
        d.execute(line, number);
    }
    return 0;
}
