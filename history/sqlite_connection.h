#pragma once
// A thin layer over SQLite's C interface for the history store: a connection, prepared
// statements and failures as exceptions that keep SQLite's result code and the system's
// error number, so the store can tell a full disk from a lock or a damaged file.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlane::history {

class SqliteFailure : public std::runtime_error {
public:
    SqliteFailure(int code, int systemError, const std::string& message);
    int code() const { return m_code; }               // the extended result code
    int primaryCode() const { return m_code & 0xff; } // SQLITE_BUSY, SQLITE_FULL, ...
    int systemError() const { return m_systemError; } // errno of the failed call, 0 when none

private:
    int m_code;
    int m_systemError;
};

class Statement;

class Connection {
public:
    // Opens the existing file at `path` for reading and writing (it is never created here).
    // Throws SqliteFailure.
    explicit Connection(const std::string& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs statements that return no rows. Throws SqliteFailure.
    void execute(std::string_view sql);
    Statement prepare(std::string_view sql);
    std::int64_t lastInsertId() const;
    std::int64_t changes() const;
    // The first column of the first row of a query, as a number (0 when it gives no row).
    std::int64_t queryNumber(std::string_view sql);
    std::string queryText(std::string_view sql);

    // Ends the open transaction, if any, without a word: on a path that fails already.
    void rollbackQuietly() noexcept;
    void setBusyTimeout(int milliseconds);
    [[noreturn]] void fail(int code) const;
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// A prepared statement; bind() counts parameters from 1, column() from 0.
class Statement {
public:
    Statement(const Connection& connection, sqlite3_stmt* statement);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::optional<double> value);
    Statement& bindText(int index, std::string_view value);
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bindNull(int index);

    // True while there is a row. Throws SqliteFailure.
    bool step();
    // Runs it to its end (a statement that returns no rows), then makes it ready again.
    void run();
    void reset();

    bool isNull(int column) const;
    std::int64_t number(int column) const;
    double real(int column) const;
    std::optional<double> optionalReal(int column) const;
    // Text and blobs as bytes.
    std::string bytes(int column) const;

private:
    const Connection* m_connection;
    sqlite3_stmt* m_statement;
};

} // namespace vorlane::history
