#pragma once

#include <filesystem>
#include <memory>

namespace lv {

// Sends every lv::Log line to loamvale.log in the data directory, with a timestamp, keeping
// about 1 MiB per file and the current file plus two older ones. Installed for the lifetime of
// the object; the previous sink is not restored, the log returns to its stderr default.
class FileLogSink {
public:
    static constexpr char kFileName[] = "loamvale.log";
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;
    static constexpr std::size_t kOlderFilesKept = 2;

    explicit FileLogSink(const std::filesystem::path& dataDir);
    ~FileLogSink();

    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    // False when the file could not be opened; lines then keep going to stderr.
    bool installed() const { return installed_; }
    void flush();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool installed_ = false;
};

}  // namespace lv
