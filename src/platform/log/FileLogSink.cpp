#include "platform/log/FileLogSink.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <string>

#include "engine/core/Log.h"

namespace lv {

struct FileLogSink::Impl {
    std::shared_ptr<spdlog::logger> logger;
};

namespace {

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

FileLogSink::FileLogSink(const std::filesystem::path& dataDir) : impl_(std::make_unique<Impl>()) {
    const std::string file = (dataDir / kFileName).string();
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kMaxFileSize,
                                                                           kOlderFilesKept);
        // Not registered globally: a second sink (tests) must not clash over the name.
        impl_->logger = std::make_shared<spdlog::logger>("loamvale", std::move(sink));
        impl_->logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        impl_->logger->set_level(spdlog::level::debug);
        // Problems reach the disk at once, in case the run ends badly right after.
        impl_->logger->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex&) {
        Log::warn("log: cannot open " + file + "; logging to stderr");
        return;
    }
    std::shared_ptr<spdlog::logger> logger = impl_->logger;
    Log::setSink([logger](LogLevel level, std::string_view message) {
        // Through "{}": a message with braces must not be read as a format.
        logger->log(toSpdlog(level), "{}", message);
    });
    installed_ = true;
}

FileLogSink::~FileLogSink() {
    if (!installed_) return;
    Log::setSink(nullptr);
    impl_->logger->flush();
}

void FileLogSink::flush() {
    if (impl_->logger) impl_->logger->flush();
}

}  // namespace lv
