#pragma once

#include <functional>
#include <string_view>

namespace lv {

enum class LogLevel { Debug, Info, Warn, Error };

// Diagnostic log of the engine and the game. Lines carry no meaning for the game; the platform
// installs a sink that writes them to the log file, tests install one that records them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void setSink(Sink sink);
    static void write(LogLevel level, std::string_view message);

    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warn(std::string_view message) { write(LogLevel::Warn, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
};

}  // namespace lv
