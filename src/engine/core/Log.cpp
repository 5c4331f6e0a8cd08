/*
 * Passes each message to the one installed sink, or prints warnings and errors to stderr when
 * there is none, with one mutex around both the swap and the call of the sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace lv {

namespace {

std::mutex& sinkMutex() {
    // Built on first use, so logging also works while other files' statics are being initialised.
    static std::mutex m;
    return m;
}

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warn";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

void Log::write(LogLevel level, std::string_view message) {
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        // The mutex is held here and is not recursive, so a sink must not log or call setSink.
        currentSink()(level, message);
        return;
    }
    // Without a sink only problems reach stderr, so tests and the runner stay quiet.
    if (level >= LogLevel::Warn) {
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

}  // namespace lv
