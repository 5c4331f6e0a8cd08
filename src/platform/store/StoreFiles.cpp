#include "platform/store/StoreFiles.h"

#include <ctime>
#include <string>
#include <system_error>

namespace lv {

namespace fs = std::filesystem;

namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

std::optional<fs::path> StoreFiles::moveAside(const fs::path& db) {
    const std::string base = db.string() + ".corrupt-" + timestamp();
    fs::path target = base;
    // Two failures within one second must not overwrite the first file set aside.
    for (int n = 2; present(target) || present(target.string() + "-wal"); ++n) {
        target = base + "." + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(db, target, ec);
    if (ec) return std::nullopt;
    // The journal files travel with the main file under the same name SQLite expects, so the
    // set-aside copy still opens with everything it had.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = db.string() + suffix;
        if (present(companion)) fs::rename(companion, target.string() + suffix, ec);
    }
    return target;
}

fs::path StoreFiles::backupPath(const fs::path& backupDir, int n) {
    return backupDir / ("progress-" + std::to_string(n) + ".db");
}

bool StoreFiles::rotateBackups(const fs::path& backupDir, const fs::path& freshCopy) {
    std::error_code ec;
    fs::remove(backupPath(backupDir, kBackupsKept), ec);
    for (int n = kBackupsKept - 1; n >= 1; --n) {
        const fs::path from = backupPath(backupDir, n);
        if (present(from)) fs::rename(from, backupPath(backupDir, n + 1), ec);
    }
    ec.clear();
    fs::rename(freshCopy, backupPath(backupDir, 1), ec);
    return !ec;
}

}  // namespace lv
