#pragma once

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lv {

// A prepared statement that finalizes itself. Kept for the lifetime of its store, so each call
// only binds, steps and resets.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // Check valid() afterwards; the error code is in result().
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();

    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    int result() const { return prepareResult_; }
    sqlite3_stmt* get() const { return stmt_; }

    // The bound text must stay alive until reset(); every caller steps at once.
    void bindText(int index, std::string_view text);
    void bindInt(int index, long long value);
    // Returns the SQLite result code of the step.
    int step();
    // Ready for the next use, with no binding left pointing at the caller's strings.
    void reset();

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareResult_ = 0;
};

}  // namespace lv
