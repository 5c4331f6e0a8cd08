#pragma once

#include <filesystem>
#include <optional>

namespace lv {

// File moves around the progress database: setting an unusable file aside and keeping the
// last few good copies. Nothing here ever deletes a database the player could still want,
// except the oldest backup when a newer one takes its place.
class StoreFiles {
public:
    static constexpr int kBackupsKept = 3;

    // Renames `db` and its -wal/-shm companions to "<name>.corrupt-YYYYMMDD-HHMMSS" (plus a
    // counter when that name is taken). Returns the new name of the main file, or nothing when
    // the main file could not be moved.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& db);

    // Shifts backups/progress-1.db .. -N down by one (dropping the oldest) and moves
    // `freshCopy` in as progress-1.db. Returns false when the fresh copy could not be placed.
    static bool rotateBackups(const std::filesystem::path& backupDir,
                              const std::filesystem::path& freshCopy);

    static std::filesystem::path backupPath(const std::filesystem::path& backupDir, int n);
};

}  // namespace lv
