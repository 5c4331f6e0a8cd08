#include "platform/store/JournalOwner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

namespace lv {

namespace fs = std::filesystem;

namespace {

constexpr size_t kSaltOffset = 16;
constexpr size_t kSaltSize = 8;

// Reads up to `n` bytes from the start of a regular file, without blocking on anything else.
size_t readStart(const fs::path& file, unsigned char* out, size_t n) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return 0;
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, out + got, n - got);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    return got;
}

bool hasLogMagic(const JournalOwner::Header& h) {
    // 0x377f0682 or 0x377f0683, big-endian: the two byte orders of the log's checksums.
    return h[0] == 0x37 && h[1] == 0x7f && h[2] == 0x06 && (h[3] == 0x82 || h[3] == 0x83);
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

JournalOwner::JournalOwner(fs::path db)
    : db_(std::move(db)), wal_(db_.string() + "-wal"), owner_(db_.string() + kOwnerSuffix) {
    Record record{};
    if (readStart(owner_, record.data(), record.size()) == record.size() &&
        (record[0] == 'o' || record[0] == 'c')) {
        recorded_ = record;
    }
}

bool JournalOwner::logBelongs() const {
    Header header{};
    // A log shorter than its header, or without the magic, is one SQLite ignores and resets.
    if (readStart(wal_, header.data(), header.size()) != header.size()) return true;
    if (!hasLogMagic(header)) return true;
    if (!recorded_) return true;
    const Record& r = *recorded_;
    // The last run closed cleanly and removed its log: this one came from elsewhere.
    if (r[0] == 'c') return false;
    auto word = [](const unsigned char* p) {
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
               (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
    };
    const std::uint32_t salt1 = word(&r[1]), salt2 = word(&r[5]), count = word(&r[9]);
    // A run that crashed before it wrote its first log record: nothing to compare with.
    if (salt1 == 0 && salt2 == 0 && count == 0) return true;
    const std::uint32_t logCount = word(&header[12]);
    const std::uint32_t logSalt1 = word(&header[kSaltOffset]);
    const std::uint32_t logSalt2 = word(&header[kSaltOffset + 4]);
    if (logSalt1 == salt1 && logSalt2 == salt2) return true;
    // The log started over (its first salt counts up, the second is new) and the run was killed
    // before it could record that.
    return logSalt1 == salt1 + 1 && logCount == count + 1;
}

std::optional<fs::path> JournalOwner::setAsideLog() const {
    fs::path target = wal_.string() + ".stale-" + timestamp();
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = wal_.string() + ".stale-" + timestamp() + "." + std::to_string(n);
    }
    fs::rename(wal_, target, ec);
    if (ec) return std::nullopt;
    // The index describes the log that just left; SQLite rebuilds it for the file alone.
    fs::remove(db_.string() + "-shm", ec);
    return target;
}

void JournalOwner::markOpen() {
    Record record{};
    record[0] = 'o';
    // Without a record the next start trusts any log, which is what a crashed run's own needs;
    // an out-of-date "closed" would have it set aside.
    if (!write(record)) {
        std::error_code ec;
        fs::remove(owner_, ec);
        recorded_.reset();
    }
}

void JournalOwner::markClosed() {
    Record record = recorded_.value_or(Record{});
    record[0] = 'c';
    write(record);
}

void JournalOwner::noteHeader(const Header& header) {
    if (!hasLogMagic(header) || !recorded_) return;
    Record record{};
    record[0] = 'o';
    for (size_t i = 0; i < kSaltSize; ++i) record[1 + i] = header[kSaltOffset + i];
    for (size_t i = 0; i < 4; ++i) record[9 + i] = header[12 + i];
    if (recorded_ == record) return;
    write(record);
}

bool JournalOwner::write(const Record& record) {
    // Written beside and renamed over, so a crash leaves the old record or the new, never half.
    const fs::path fresh = owner_.string() + ".new";
    const int fd =
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    const bool written =
        ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    std::error_code ec;
    if (written) fs::rename(fresh, owner_, ec);
    if (!written || ec) {
        fs::remove(fresh, ec);
        return false;
    }
    recorded_ = record;
    return true;
}

}  // namespace lv
