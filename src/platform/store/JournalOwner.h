#pragma once

#include <array>
#include <filesystem>
#include <optional>

namespace lv {

// Tells the store's own write-ahead log from one that was left beside the file by a copy, a
// restore or another database. A clean close folds the log into the file and removes it, so a
// log is only expected after a run that crashed. The store keeps a record of its own beside the
// file ("progress.db-owner", which no log can fake): whether a run is open, and the salts of the
// log header it last wrote (they change each time the log starts over). A log found after a
// clean close, or one whose salts are neither the recorded ones nor their next turn, is not this
// store's and is set aside before SQLite can apply it.
class JournalOwner {
public:
    static constexpr char kOwnerSuffix[] = "-owner";
    static constexpr size_t kHeaderSize = 32;
    using Header = std::array<unsigned char, kHeaderSize>;

    explicit JournalOwner(std::filesystem::path db);

    // True when there is no log, the log holds nothing SQLite would apply, it is the one the
    // last (crashed) run was writing, or nothing was ever recorded (a store from before the
    // record existed).
    bool logBelongs() const;
    // Renames the log to "<name>-wal.stale-YYYYMMDD-HHMMSS" and drops its index; the name of the
    // set-aside log, or nothing when it could not be moved.
    std::optional<std::filesystem::path> setAsideLog() const;

    // Before the store first writes: a run is open, no log recorded yet.
    void markOpen();
    // After a clean close removed the log.
    void markClosed();
    // After each commit, with the log's header: records new salts (once per new log).
    void noteHeader(const Header& header);

private:
    // State ('o' open, 'c' closed), the salts, the log's checkpoint count.
    using Record = std::array<unsigned char, 13>;
    bool write(const Record& record);

    std::filesystem::path db_;
    std::filesystem::path wal_;
    std::filesystem::path owner_;
    std::optional<Record> recorded_;
};

}  // namespace lv
