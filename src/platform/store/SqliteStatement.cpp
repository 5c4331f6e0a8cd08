/*
 * Compiles one SQL text into a sqlite3 statement and passes its ownership along by move, so a
 * single object finalizes it. A use binds its parameters, calls step and ends with reset, which
 * readies the same compiled statement for another round.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace lv {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    prepareResult_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (prepareResult_ != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

// The source is left with a null stmt_, so its destructor finalizes nothing, though it keeps its
// prepare result.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), prepareResult_(other.prepareResult_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        prepareResult_ = other.prepareResult_;
    }
    return *this;
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, not an empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text(stmt_, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

void SqliteStatement::bindInt(int index, long long value) {
    sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::step() {
    return sqlite3_step(stmt_);
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the bindings, and those made with SQLITE_STATIC are bare pointers.
    sqlite3_clear_bindings(stmt_);
}

}  // namespace lv
