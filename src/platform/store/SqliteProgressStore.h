#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/store/JournalOwner.h"
#include "platform/store/ProgressStore.h"
#include "platform/store/SqliteStatement.h"
#include "platform/store/StoreLock.h"
#include "platform/store/StoredValue.h"

struct sqlite3;

namespace lv {

// The desktop progress store: progress.db in the player's data directory. Every write reaches
// the database before the call returns; reads come from a copy of all values taken at open and
// kept in step with each successful write. Opening never fails: a file SQLite reports as not a
// database or corrupt is set aside and replaced by a fresh store (or by the newest good backup),
// and when no file can be written at all the progress of this run is kept in memory. Values
// that only carry a choice from one screen to the next (the chosen level, vehicle, kind) work
// from memory for the rest of the run when the disk refuses them.
class SqliteProgressStore final : public ProgressStore {
public:
    static constexpr char kFileName[] = "progress.db";
    static constexpr char kBackupDir[] = "backups";

    explicit SqliteProgressStore(const std::filesystem::path& dataDir);
    ~SqliteProgressStore() override;

    SqliteProgressStore(const SqliteProgressStore&) = delete;
    SqliteProgressStore& operator=(const SqliteProgressStore&) = delete;

    int getInt(const std::string& key) override;
    int getInt(const std::string& key, int def) override;
    void setInt(const std::string& key, int value) override;

    std::string getString(const std::string& key) override;
    std::string getString(const std::string& key, const std::string& def) override;
    void setString(const std::string& key, const std::string& value) override;

    bool hasKey(const std::string& key) override;
    void deleteAll() override;
    std::optional<StoredValue> peek(const std::string& key) override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void checkpoint() override;
    void beginBatch() override;
    void commitBatch() override;

    // False when this run fell back to keeping its progress in memory.
    bool isPersistent() const { return persistent_; }
    // True when another copy of the game holds the data folder: this one opened it read-only.
    bool sharedWithAnotherCopy() const { return sharedWithAnotherCopy_; }

private:
    enum class OpenResult { Ok, Unusable, Unavailable };

    static OpenResult failure(int sqliteResult, std::string& reason);
    OpenResult openAt(const std::string& path, std::string& reason, bool readOnly = false,
                      bool exclusive = false);
    // The file of a folder that cannot be written (a read-only home): its values, and writes
    // refused, rather than a fresh start that hides the player's progress for the whole run.
    bool openReadOnly(const std::filesystem::path& file, bool withoutLog = false);
    OpenResult checkSchema(std::string& reason, bool& tableMissing);
    OpenResult loadValues(std::string& reason);
    void close();
    void closeCleanly();
    void backUp();
    // A file that opened with no store in it while a backup holds progress: the newest good
    // backup's values are copied in.
    void restoreFromBackup();
    static int onCommit(void* self, sqlite3* db, const char* name, int pages);
    void remember(const std::string& key, std::optional<StoredValue> value, bool written);
    // Runs a prepared write; true when it is in the database (or there is no database).
    bool persist(SqliteStatement& statement);
    void noteWriteFailure(int rc);

    std::filesystem::path dir_;
    sqlite3* db_ = nullptr;
    SqliteStatement upsertInt_;
    SqliteStatement upsertString_;
    SqliteStatement selectAll_;
    SqliteStatement deleteAll_;
    std::unordered_map<std::string, StoredValue> values_;
    StoreLock lock_;
    std::optional<JournalOwner> owner_;
    bool persistent_ = false;
    bool writeFailureLogged_ = false;
    bool sharedWithAnotherCopy_ = false;
    bool createdTable_ = false;
    // A batch in progress: its depth, whether a write of it failed, and the values before it.
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::vector<std::pair<std::string, std::optional<StoredValue>>> undo_;
};

}  // namespace lv
