#pragma once

#include <filesystem>

namespace lv {

// An advisory lock on a file of the data folder, held for as long as the store is open. A
// second copy of the game on the same folder finds it taken and opens the store read-only, so
// the two never overwrite each other's progress with what each read at its own start.
class StoreLock {
public:
    static constexpr char kFileName[] = "progress.lock";

    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    enum class Result { Held, TakenByAnother, Unavailable };
    // Never waits: another holder is reported at once.
    Result acquire(const std::filesystem::path& dataDir);
    void release();

private:
    int fd_ = -1;
};

}  // namespace lv
