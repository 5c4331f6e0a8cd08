#include "platform/store/SqliteProgressStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/files/SaveSignal.h"
#include "platform/store/ProgressKeyRules.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/StoreFiles.h"

namespace lv {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out another connection's short write, short enough not to stall a frame.
constexpr int kBusyTimeoutMs = 100;

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
    "ival INTEGER, sval TEXT) STRICT, WITHOUT ROWID";
constexpr std::string_view kUpsertInt =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, 1, ?2, NULL) "
    "ON CONFLICT(key) DO UPDATE SET kind = 1, ival = excluded.ival, sval = NULL";
constexpr std::string_view kUpsertString =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, 2, NULL, ?2) "
    "ON CONFLICT(key) DO UPDATE SET kind = 2, ival = NULL, sval = excluded.sval";
constexpr std::string_view kSelectAll = "SELECT key, kind, ival, sval FROM prefs";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";

struct Column {
    std::string_view name;
    std::string_view type;
    int pk;
};
constexpr std::array<Column, 4> kColumns{{
    {"key", "TEXT", 1},
    {"kind", "INTEGER", 0},
    {"ival", "INTEGER", 0},
    {"sval", "TEXT", 0},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (text == nullptr) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))};
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// Whether a failed open says something about the file (set it aside) or only about this moment:
// a lock, a full disk (which SQLite may report as an I/O error of the journal's index), a
// read-only medium. Only SQLite's own verdict on the bytes condemns a file; the integrity check
// and the layout check say so separately.
bool fileIsAtFault(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return true;
        default:
            return false;
    }
}

// Values that carry a choice from one screen to the next within a run (the level chosen on the
// map, the vehicle and kind chosen in the garage, the menu's arrival, sound and music): when the
// disk refuses them the run goes on with them from memory, or no level could start.
bool handedOverWithinARun(const std::string& key) {
    using namespace ProgressKeys;
    for (const char* k : {LevelReal, Level, LevelScene, OtherThanAttach, car, droneindex, cardrone,
                          RecomendedIndex, RespawnPref, toshop, level, Sound, MusicOnOff, Respawn,
                          CurrentIndex, SceneNum, Fuel, WatchAgain, ProgressKeys::checkpoint}) {
        if (key == k) return true;
    }
    return false;
}

}  // namespace

SqliteProgressStore::SqliteProgressStore(const fs::path& dataDir) : dir_(dataDir) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const fs::path file = dir_ / kFileName;
    const bool existed = present(file);

    if (lock_.acquire(dir_) == StoreLock::Result::TakenByAnother) {
        sharedWithAnotherCopy_ = true;
        Log::warn("progress store: another copy of the game is using " + dir_.string() +
                  "; this one opens the progress read-only and keeps its changes in memory");
        if (existed && openReadOnly(file)) return;
        std::string memoryReason;
        if (openAt(":memory:", memoryReason) != OpenResult::Ok) close();
        return;
    }

    // A folder that cannot be written (permissions, a read-only mount): the file is read as it
    // is, and nothing is tried that could leave it half-changed.
    if (existed && ::access(dir_.c_str(), W_OK) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM)) {
        JournalOwner owner(file);
        if (openReadOnly(file, !owner.logBelongs())) return;
    }

    owner_.emplace(file);
    if (existed && !owner_->logBelongs()) {
        if (auto aside = owner_->setAsideLog()) {
            Log::warn("progress store: the write-ahead log beside " + file.string() +
                      " is not this store's; set it aside as " + aside->filename().string() +
                      " unapplied");
        } else {
            // It cannot be moved, so it must not be read either: the file alone, read-only.
            Log::warn("progress store: the write-ahead log beside " + file.string() +
                      " is not this store's and cannot be moved; reading the file without it");
            if (openReadOnly(file, true)) return;
        }
    }

    owner_->markOpen();
    std::string reason;
    OpenResult result = openAt(file.string(), reason);
    if (result == OpenResult::Ok) {
        persistent_ = true;
        if (existed && createdTable_) {
            restoreFromBackup();
        } else if (existed && !values_.empty()) {
            // An empty store holds nothing worth a backup, and copying it would push a real one
            // out.
            backUp();
        }
        return;
    }
    close();

    if (result == OpenResult::Unusable && existed) {
        if (auto aside = StoreFiles::moveAside(file)) {
            Log::warn("progress store: " + file.string() + " is not a usable store (" + reason +
                      "); moved it aside as " + aside->filename().string() +
                      " and started a fresh one");
            result = openAt(file.string(), reason);
            if (result == OpenResult::Ok) {
                persistent_ = true;
                restoreFromBackup();
                return;
            }
            close();
        } else {
            reason += "; it could not be moved aside either";
        }
    }

    if (result == OpenResult::Unavailable && existed) {
        // Most often a full disk that has no room left for the log's shared index: the index
        // is kept in this process's memory instead (exclusive locking; the folder's lock keeps
        // other copies of the game out anyway), so the log of a crashed run is still read.
        std::string again;
        if (openAt(file.string(), again, false, true) == OpenResult::Ok) {
            persistent_ = true;
            Log::warn("progress store: " + file.string() + " opened with its journal index in " +
                      "memory (" + reason + ")");
            return;
        }
        close();
    }
    if (result == OpenResult::Unavailable && existed && openReadOnly(file)) {
        Log::warn("progress store: cannot write " + file.string() + " (" + reason +
                  "); read its progress, changes of this run are not kept");
        return;
    }

    Log::warn("progress store: cannot open or create " + file.string() + " (" + reason +
              "); this run keeps its progress in memory only");
    std::string memoryReason;
    if (openAt(":memory:", memoryReason) != OpenResult::Ok) close();
}

SqliteProgressStore::~SqliteProgressStore() {
    closeCleanly();
    close();
}

void SqliteProgressStore::closeCleanly() {
    if (db_ == nullptr || !persistent_ || sqlite3_db_readonly(db_, "main") == 1) return;
    while (batchDepth_ > 0) commitBatch();
    // Back to the rollback journal: the log is folded in and removed, so a log found beside the
    // file at the next start can only be a crashed run's own (or not this store's at all).
    SqliteStatement mode(db_, "PRAGMA journal_mode=DELETE");
    if (mode.valid() && mode.step() == SQLITE_ROW && columnText(mode.get(), 0) == "delete" &&
        owner_) {
        owner_->markClosed();
    }
}

SqliteProgressStore::OpenResult SqliteProgressStore::failure(int rc, std::string& reason) {
    reason = sqlite3_errstr(rc);
    return fileIsAtFault(rc) ? OpenResult::Unusable : OpenResult::Unavailable;
}

void SqliteProgressStore::close() {
    upsertInt_ = {};
    upsertString_ = {};
    selectAll_ = {};
    deleteAll_ = {};
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
    values_.clear();
}

bool SqliteProgressStore::openReadOnly(const fs::path& file, bool withoutLog) {
    // Plain read-only first, which still reads a journal left beside the file; a write-ahead
    // file whose index cannot be made in that folder only opens as immutable (the file alone).
    std::string reason;
    if (!withoutLog) {
        if (openAt(file.string(), reason, true) == OpenResult::Ok) return true;
        close();
        // The log's index cannot be made (a full disk, a read-only folder): read the log with
        // an index in this process's memory, which exclusive locking makes SQLite keep. The
        // folder's lock already keeps any other copy of the game out.
        if (openAt(file.string(), reason, true, true) == OpenResult::Ok) return true;
        close();
    }
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char hex[] = "0123456789abcdef";
            uri += {'%', hex[(c >> 4) & 0xf], hex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    if (openAt(uri + "?immutable=1", reason, true) == OpenResult::Ok) return true;
    close();
    return false;
}

SqliteProgressStore::OpenResult SqliteProgressStore::openAt(const std::string& path,
                                                            std::string& reason, bool readOnly,
                                                            bool exclusive) {
    auto failed = [&](int rc) { return failure(rc, reason); };

    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file proves usable, closing must not fold or delete its journal: a file set
    // aside keeps everything it had.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (exclusive) sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);

    {
        // Also the first read of the file: random bytes fail here as "not a database".
        SqliteStatement check(db_, "PRAGMA integrity_check");
        if (!check.valid()) return failed(check.result());
        rc = check.step();
        if (rc != SQLITE_ROW) return failed(rc);
        if (columnText(check.get(), 0) != "ok") {
            reason = "integrity check failed";
            return OpenResult::Unusable;
        }
    }

    // The layout is checked before anything is written, so a file set aside keeps its bytes.
    bool tableMissing = false;
    if (OpenResult schema = checkSchema(reason, tableMissing); schema != OpenResult::Ok) {
        return schema;
    }

    if (!readOnly) {
        // Not fatal: a read-only file stays in its old journal mode and is still readable.
        SqliteStatement wal(db_, "PRAGMA journal_mode=WAL");
        if (wal.valid() && wal.step() == SQLITE_ROW && columnText(wal.get(), 0) != "wal" &&
            path != ":memory:") {
            Log::info("progress store: write-ahead journal unavailable, using the default");
        }
    }
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // Checkpoints run only at scene changes (checkpoint()), never in the middle of a frame.
    sqlite3_exec(db_, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);

    createdTable_ = false;
    if (tableMissing) {
        rc = sqlite3_exec(db_, std::string(kCreateTable).c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
        createdTable_ = true;
    }

    for (auto [statement, sql] :
         {std::pair{&upsertInt_, kUpsertInt}, std::pair{&upsertString_, kUpsertString},
          std::pair{&selectAll_, kSelectAll}, std::pair{&deleteAll_, kDeleteAll}}) {
        *statement = SqliteStatement(db_, sql);
        if (!statement->valid()) return failed(statement->result());
    }
    if (OpenResult load = loadValues(reason); load != OpenResult::Ok) return load;

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (!readOnly && path != ":memory:")
        sqlite3_wal_hook(db_, &SqliteProgressStore::onCommit, this);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        Log::warn("progress store: " + path + " is read-only; changes of this run are not kept");
    }
    return OpenResult::Ok;
}

SqliteProgressStore::OpenResult SqliteProgressStore::checkSchema(std::string& reason,
                                                                 bool& tableMissing) {
    SqliteStatement info(db_, "PRAGMA table_info(prefs)");
    if (!info.valid()) {
        return failure(info.result(), reason);
    }
    size_t seen = 0;
    bool matches = true;
    int rc;
    while ((rc = info.step()) == SQLITE_ROW) {
        // Columns of table_info: cid, name, type, notnull, dflt_value, pk.
        if (seen < kColumns.size()) {
            const Column& want = kColumns[seen];
            matches = matches && columnText(info.get(), 1) == want.name &&
                      sameIgnoringCase(columnText(info.get(), 2), want.type) &&
                      sqlite3_column_int(info.get(), 5) == want.pk;
        }
        ++seen;
    }
    if (rc != SQLITE_DONE) return failure(rc, reason);
    // No prefs table yet: a new file, or one whose other tables belong to other services.
    tableMissing = seen == 0;
    if (tableMissing) return OpenResult::Ok;
    if (!matches || seen != kColumns.size()) {
        reason = "its prefs table has other columns";
        return OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

SqliteProgressStore::OpenResult SqliteProgressStore::loadValues(std::string& reason) {
    values_.clear();
    int skipped = 0;
    int rc;
    sqlite3_stmt* row = selectAll_.get();
    while ((rc = selectAll_.step()) == SQLITE_ROW) {
        std::string key(columnText(row, 0));
        const int kind = sqlite3_column_int(row, 1);
        if (kind == static_cast<int>(StoredValue::Kind::Int) &&
            sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                StoredValue value = StoredValue::ofInt(static_cast<int>(v));
                if (ProgressKeyRules::accepts(key, value)) {
                    values_.insert_or_assign(std::move(key), std::move(value));
                    continue;
                }
            }
        } else if (kind == static_cast<int>(StoredValue::Kind::String) &&
                   sqlite3_column_type(row, 3) == SQLITE_TEXT) {
            StoredValue value = StoredValue::ofString(std::string(columnText(row, 3)));
            if (ProgressKeyRules::accepts(key, value)) {
                values_.insert_or_assign(std::move(key), std::move(value));
                continue;
            }
        }
        ++skipped;
    }
    selectAll_.reset();
    if (rc != SQLITE_DONE) return failure(rc, reason);
    if (skipped > 0) {
        // Such keys read as absent, so their defaults apply; the next write of the key replaces
        // the row.
        Log::warn("progress store: ignored " + std::to_string(skipped) +
                  " row(s) that hold no readable value or one outside the key's codes");
    }
    return OpenResult::Ok;
}

namespace {

// How much progress a store holds, to tell a copy worth keeping from one of a bad launch.
struct Holding {
    long long keys = 0;
    long long clear = 0;
    bool atLeast(const Holding& other) const { return keys >= other.keys && clear >= other.clear; }
};

std::optional<Holding> holdingOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::optional<Holding> holding;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        SqliteStatement count(db,
                              "SELECT count(*), coalesce(max(CASE WHEN key = 'clear' AND kind = 1 "
                              "THEN ival END), 0) FROM prefs");
        if (count.valid() && count.step() == SQLITE_ROW) {
            holding =
                Holding{sqlite3_column_int64(count.get(), 0), sqlite3_column_int64(count.get(), 1)};
        }
    }
    sqlite3_close_v2(db);
    return holding;
}

}  // namespace

void SqliteProgressStore::backUp() {
    const fs::path dir = dir_ / kBackupDir;
    const fs::path fresh = dir / "progress-new.db";
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::remove(fresh, ec);  // a leftover of an interrupted run; VACUUM INTO needs a free name
    checkpoint();

    // A copy holding less than the newest backup (a launch that lost progress) would push a good
    // copy out: the backups stay as they are until the store holds as much again.
    Holding now{static_cast<long long>(values_.size()), 0};
    if (auto clear = values_.find(ProgressKeys::clear);
        clear != values_.end() && clear->second.kind() == StoredValue::Kind::Int) {
        now.clear = clear->second.intValue();
    }
    if (auto newest = holdingOf(StoreFiles::backupPath(dir, 1)); newest && !now.atLeast(*newest)) {
        Log::info("progress store: this launch holds less than the newest backup; backups kept");
        return;
    }

    SqliteStatement copy(db_, "VACUUM INTO ?1");
    const std::string target = fresh.string();
    int rc = copy.valid() ? SQLITE_OK : copy.result();
    if (rc == SQLITE_OK) {
        copy.bindText(1, target);
        rc = copy.step();
        copy.reset();
    }
    if (rc != SQLITE_DONE) {
        fs::remove(fresh, ec);
        Log::warn(std::string("progress store: backup skipped (") + sqlite3_errstr(rc) + ")");
        return;
    }
    if (!StoreFiles::rotateBackups(dir, fresh)) {
        Log::warn("progress store: backup could not be moved into " + dir.string());
    }
}

void SqliteProgressStore::restoreFromBackup() {
    const fs::path dir = dir_ / kBackupDir;
    for (int n = 1; n <= StoreFiles::kBackupsKept; ++n) {
        const fs::path backup = StoreFiles::backupPath(dir, n);
        if (!present(backup)) continue;
        auto holding = holdingOf(backup);
        if (!holding || holding->keys == 0) continue;
        {
            SqliteStatement attach(db_, "ATTACH ?1 AS backup");
            if (!attach.valid()) return;
            const std::string name = backup.string();  // bound without a copy
            attach.bindText(1, name);
            if (attach.step() != SQLITE_DONE) continue;
        }
        bool good = false;
        {
            SqliteStatement check(db_, "PRAGMA backup.integrity_check");
            good =
                check.valid() && check.step() == SQLITE_ROW && columnText(check.get(), 0) == "ok";
        }
        int rc = SQLITE_ERROR;
        if (good) {
            rc = sqlite3_exec(db_,
                              "INSERT OR REPLACE INTO prefs(key, kind, ival, sval) "
                              "SELECT key, kind, ival, sval FROM backup.prefs",
                              nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db_, "DETACH backup", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) continue;
        std::string reason;
        loadValues(reason);
        Log::warn("progress store: " + (dir_ / kFileName).string() +
                  " held no progress; restored the values of the newest good backup, " +
                  fs::path(kBackupDir).append(backup.filename().string()).string());
        return;
    }
}

bool SqliteProgressStore::persist(SqliteStatement& statement) {
    if (db_ == nullptr) return true;
    // Once a write of a batch failed the batch is lost as a whole; the rest must not land alone.
    if (batchDepth_ > 0 && batchFailed_) {
        statement.reset();
        return false;
    }
    const int rc = statement.step();
    statement.reset();
    if (rc != SQLITE_DONE) {
        noteWriteFailure(rc);
        if (batchDepth_ > 0) batchFailed_ = true;
        return false;
    }
    if (batchDepth_ == 0) {
        writeFailureLogged_ = false;
        if (persistent_) SaveSignal::landed();  // a write outside a batch is its own commit
    }
    return true;
}

void SqliteProgressStore::noteWriteFailure(int rc) {
    // A full disk fails every write; one line per spell of failures is enough.
    if (writeFailureLogged_) return;
    writeFailureLogged_ = true;
    Log::warn(std::string("progress store: write failed (") + sqlite3_errstr(rc) +
              "); keeping the previous values");
}

void SqliteProgressStore::remember(const std::string& key, std::optional<StoredValue> value,
                                   bool written) {
    if (!written && !handedOverWithinARun(key)) return;
    if (batchDepth_ > 0 && written) {
        // The value before the batch, to put back if the batch does not land.
        bool seen = false;
        for (const auto& entry : undo_) seen = seen || entry.first == key;
        if (!seen) {
            auto held = values_.find(key);
            undo_.emplace_back(key,
                               held == values_.end() ? std::nullopt : std::optional(held->second));
        }
    }
    if (value) {
        values_.insert_or_assign(key, std::move(*value));
    } else {
        values_.erase(key);
    }
}

void SqliteProgressStore::beginBatch() {
    if (batchDepth_++ > 0) return;
    batchFailed_ = false;
    undo_.clear();
    if (db_ == nullptr) return;
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        noteWriteFailure(rc);
        batchFailed_ = true;
    }
}

void SqliteProgressStore::commitBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (db_ != nullptr && !batchFailed_) {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            noteWriteFailure(rc);
            batchFailed_ = true;
        }
    }
    if (batchFailed_) {
        if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // What the batch wrote is not on disk: the store reads as before it (hand-over values
        // stay, as a refused single write of them would).
        for (auto& [key, before] : undo_) {
            if (handedOverWithinARun(key)) continue;
            if (before) {
                values_.insert_or_assign(key, std::move(*before));
            } else {
                values_.erase(key);
            }
        }
    } else {
        writeFailureLogged_ = false;
        if (db_ != nullptr && persistent_) SaveSignal::landed();
    }
    undo_.clear();
    batchFailed_ = false;
}

int SqliteProgressStore::getInt(const std::string& key) {
    return getInt(key, 0);
}

int SqliteProgressStore::getInt(const std::string& key, int def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.readInt(key, def);
}

void SqliteProgressStore::setInt(const std::string& key, int value) {
    // Already held: SQLite would touch no page, and a "success" that wrote nothing must not end
    // a spell of failures on a full disk (the next real write would log it all over again).
    auto held = values_.find(key);
    if (held != values_.end() && held->second.kind() == StoredValue::Kind::Int &&
        held->second.intValue() == value) {
        return;
    }
    if (db_ != nullptr) {
        upsertInt_.bindText(1, key);
        upsertInt_.bindInt(2, value);
    }
    const bool written = persist(upsertInt_);
    remember(key, StoredValue::ofInt(value), written);
}

std::string SqliteProgressStore::getString(const std::string& key) {
    return getString(key, "");
}

std::string SqliteProgressStore::getString(const std::string& key, const std::string& def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.readString(key, def);
}

void SqliteProgressStore::setString(const std::string& key, const std::string& value) {
    auto held = values_.find(key);
    if (held != values_.end() && held->second.kind() == StoredValue::Kind::String &&
        held->second.stringValue() == value) {
        return;
    }
    if (db_ != nullptr) {
        upsertString_.bindText(1, key);
        upsertString_.bindText(2, value);
    }
    const bool written = persist(upsertString_);
    remember(key, StoredValue::ofString(value), written);
}

bool SqliteProgressStore::hasKey(const std::string& key) {
    return values_.count(key) != 0;
}

void SqliteProgressStore::deleteAll() {
    if (!persist(deleteAll_)) return;
    if (batchDepth_ > 0) {
        std::vector<std::string> keys;
        for (const auto& entry : values_) keys.push_back(entry.first);
        for (const std::string& key : keys) remember(key, std::nullopt, true);
    } else {
        values_.clear();
    }
}

void SqliteProgressStore::checkpoint() {
    // The C form of "PRAGMA wal_checkpoint(PASSIVE)": copies what it can without waiting for
    // readers or writers, so it never blocks. Not inside a batch, which has yet to land.
    if (db_ != nullptr && persistent_ && batchDepth_ == 0) {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

int SqliteProgressStore::onCommit(void* self, sqlite3* db, const char*, int) {
    auto* store = static_cast<SqliteProgressStore*>(self);
    if (!store->owner_) return SQLITE_OK;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
        log == nullptr || log->pMethods == nullptr) {
        return SQLITE_OK;
    }
    JournalOwner::Header header{};
    if (log->pMethods->xRead(log, header.data(), static_cast<int>(header.size()), 0) == SQLITE_OK) {
        store->owner_->noteHeader(header);
    }
    return SQLITE_OK;
}

}  // namespace lv
