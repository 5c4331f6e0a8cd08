#include "platform/store/SqliteProgressStore.h"

#include <sqlite3.h>

#include <array>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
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

// Whether a failed open says something about the file (set it aside) or only about this moment
// (a lock, a full disk, a read-only medium: the file may be fine, leave it alone).
bool fileIsAtFault(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_PERM:
            return false;
        default:
            return true;
    }
}

}  // namespace

SqliteProgressStore::SqliteProgressStore(const fs::path& dataDir) : dir_(dataDir) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const fs::path file = dir_ / kFileName;
    const bool existed = present(file);

    std::string reason;
    OpenResult result = openAt(file.string(), reason);
    if (result == OpenResult::Ok) {
        persistent_ = true;
        // An empty store holds nothing worth a backup, and copying it would push a real one out.
        if (existed && !values_.empty()) backUp();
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
                return;
            }
            close();
        } else {
            reason += "; it could not be moved aside either";
        }
    }

    if (result == OpenResult::Unavailable && existed && openReadOnly(file)) return;

    Log::warn("progress store: cannot open or create " + file.string() + " (" + reason +
              "); this run keeps its progress in memory only");
    std::string memoryReason;
    if (openAt(":memory:", memoryReason) != OpenResult::Ok) close();
}

SqliteProgressStore::~SqliteProgressStore() {
    close();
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

bool SqliteProgressStore::openReadOnly(const fs::path& file) {
    // Plain read-only first, which still reads a journal left beside the file; a write-ahead
    // file whose index cannot be made in that folder only opens as immutable.
    std::string reason;
    if (openAt(file.string(), reason, true) == OpenResult::Ok) return true;
    close();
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
                                                            std::string& reason, bool readOnly) {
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

    if (tableMissing) {
        rc = sqlite3_exec(db_, std::string(kCreateTable).c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }

    for (auto [statement, sql] :
         {std::pair{&upsertInt_, kUpsertInt}, std::pair{&upsertString_, kUpsertString},
          std::pair{&selectAll_, kSelectAll}, std::pair{&deleteAll_, kDeleteAll}}) {
        *statement = SqliteStatement(db_, sql);
        if (!statement->valid()) return failed(statement->result());
    }
    if (OpenResult load = loadValues(reason); load != OpenResult::Ok) return load;

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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
                values_.insert_or_assign(std::move(key), StoredValue::ofInt(static_cast<int>(v)));
                continue;
            }
        } else if (kind == static_cast<int>(StoredValue::Kind::String) &&
                   sqlite3_column_type(row, 3) == SQLITE_TEXT) {
            values_.insert_or_assign(std::move(key),
                                     StoredValue::ofString(std::string(columnText(row, 3))));
            continue;
        }
        ++skipped;
    }
    selectAll_.reset();
    if (rc != SQLITE_DONE) return failure(rc, reason);
    if (skipped > 0) {
        // Such keys read as absent; the next write of the key replaces the row.
        Log::warn("progress store: ignored " + std::to_string(skipped) +
                  " row(s) that hold no readable value");
    }
    return OpenResult::Ok;
}

void SqliteProgressStore::backUp() {
    const fs::path dir = dir_ / kBackupDir;
    const fs::path fresh = dir / "progress-new.db";
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::remove(fresh, ec);  // a leftover of an interrupted run; VACUUM INTO needs a free name
    checkpoint();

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

bool SqliteProgressStore::persist(SqliteStatement& statement) {
    if (db_ == nullptr) return true;
    const int rc = statement.step();
    statement.reset();
    if (rc != SQLITE_DONE) {
        noteWriteFailure(rc);
        return false;
    }
    writeFailureLogged_ = false;
    return true;
}

void SqliteProgressStore::noteWriteFailure(int rc) {
    // A full disk fails every write; one line per spell of failures is enough.
    if (writeFailureLogged_) return;
    writeFailureLogged_ = true;
    Log::warn(std::string("progress store: write failed (") + sqlite3_errstr(rc) +
              "); keeping the previous values");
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
    if (persist(upsertInt_)) values_.insert_or_assign(key, StoredValue::ofInt(value));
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
    if (persist(upsertString_)) values_.insert_or_assign(key, StoredValue::ofString(value));
}

bool SqliteProgressStore::hasKey(const std::string& key) {
    return values_.count(key) != 0;
}

void SqliteProgressStore::deleteAll() {
    if (persist(deleteAll_)) values_.clear();
}

void SqliteProgressStore::checkpoint() {
    // The C form of "PRAGMA wal_checkpoint(PASSIVE)": copies what it can without waiting for
    // readers or writers, so it never blocks.
    if (db_ != nullptr && persistent_) {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

}  // namespace lv
