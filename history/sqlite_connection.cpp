/*
 * Wraps a SQLite connection and its prepared statements so that handles are released by
 * destructors and failures arrive as SqliteFailure. A Connection prepares a Statement, which is
 * bound, stepped and read, then reset before it is bound again. A Statement points back to its
 * Connection for error details, so the Connection must stay in place and outlive the statements
 * that are still in use. SQLite keeps the last error on the connection, which is why the code and
 * message are copied out before any further call on it.
 */
#include "sqlite_connection.h"

#include <utility>

#include <sqlite3.h>

namespace vorlane::history {

SqliteFailure::SqliteFailure(int code, int systemError, const std::string& message)
    : std::runtime_error(message), m_code(code), m_systemError(systemError)
{
}

Connection::Connection(const std::string& path)
{
    // NOMUTEX: a store is used by one thread at a time; SQLITE_OPEN_EXRESCODE: extended codes.
    const int code = sqlite3_open_v2(
        path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it carries the error; it
        // is null when no memory could be had for it. The message is copied before the close that
        // frees it.
        const int systemError = m_db ? sqlite3_system_errno(m_db) : 0;
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw SqliteFailure(code, systemError, message);
    }
    sqlite3_extended_result_codes(m_db, 1);
}

Connection::~Connection()
{
    // The v2 close tolerates statements not yet finalized: SQLite frees the connection once the
    // last of them is gone.
    sqlite3_close_v2(m_db);
}

// Takes the message from the connection, so call it directly after the failed call, before another
// one replaces the error.
void Connection::fail(int code) const
{
    throw SqliteFailure(code, sqlite3_system_errno(m_db), sqlite3_errmsg(m_db));
}

// Takes several statements separated by semicolons and stops at the first that fails. Those before
// it have run already, so a group that must hold together needs a transaction around it. The copy
// gives sqlite3_exec the terminating zero that a string_view may lack.
void Connection::execute(std::string_view sql)
{
    const std::string text(sql);
    const int code = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        fail(sqlite3_extended_errcode(m_db));
}

// The length is passed along, so `sql` needs no terminating zero. SQLite compiles just the first
// statement in it, and the tables it names must exist by now.
Statement Connection::prepare(std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK)
        fail(code);
    return Statement(*this, statement);
}

std::int64_t Connection::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

std::int64_t Connection::changes() const
{
    return sqlite3_changes64(m_db);
}

// A NULL in that column reads as 0 too, so this cannot tell "no row" from NULL or zero.
std::int64_t Connection::queryNumber(std::string_view sql)
{
    Statement statement = prepare(sql);
    return statement.step() ? statement.number(0) : 0;
}

std::string Connection::queryText(std::string_view sql)
{
    Statement statement = prepare(sql);
    return statement.step() ? statement.bytes(0) : std::string();
}

void Connection::rollbackQuietly() noexcept
{
    // SQLite may have rolled back by itself after some errors, such as a full disk. Autocommit is
    // off only while a transaction is open, so this avoids a ROLLBACK with nothing to end.
    if (sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

// Takes over `statement`: the destructor finalizes it.
Statement::Statement(const Connection& connection, sqlite3_stmt* statement)
    : m_connection(&connection), m_statement(statement)
{
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

// Leaves the other without a statement; finalizing null does nothing, so the handle is freed once.
Statement::Statement(Statement&& other) noexcept
    : m_connection(other.m_connection), m_statement(std::exchange(other.m_statement, nullptr))
{
}

// SQLite refuses to bind a statement that was stepped and not reset, even one that ran to its end.
// Returning *this lets the calls be chained up to run().
Statement& Statement::bind(int index, std::int64_t value)
{
    if (const int code = sqlite3_bind_int64(m_statement, index, value); code != SQLITE_OK)
        m_connection->fail(code);
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    if (const int code = sqlite3_bind_double(m_statement, index, value); code != SQLITE_OK)
        m_connection->fail(code);
    return *this;
}

Statement& Statement::bind(int index, std::optional<double> value)
{
    return value ? bind(index, *value) : bindNull(index);
}

Statement& Statement::bindText(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes before it returns, so the caller's buffer may
    // change or go afterwards.
    const int code = sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        m_connection->fail(code);
    return *this;
}

Statement& Statement::bindBlob(int index, std::string_view bytes)
{
    // A zero-length blob still is a blob, not NULL: the pointer must not be null.
    static const char empty = 0;
    const int code = sqlite3_bind_blob64(
        m_statement, index, bytes.empty() ? &empty : bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    if (code != SQLITE_OK)
        m_connection->fail(code);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    if (const int code = sqlite3_bind_null(m_statement, index); code != SQLITE_OK)
        m_connection->fail(code);
    return *this;
}

bool Statement::step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // The statement's code is the connection's; read it before reset() clears it.
    const SqliteFailure failure(sqlite3_extended_errcode(m_connection->handle()),
        sqlite3_system_errno(m_connection->handle()), sqlite3_errmsg(m_connection->handle()));
    // Resetting here ends the failed run, so that the statement does not stay active while the
    // exception travels.
    sqlite3_reset(m_statement);
    throw failure;
}

void Statement::run()
{
    while (step()) {}
    reset();
}

// sqlite3_reset alone would keep the bound values. Clearing them means that a parameter left out
// next time is NULL, not the previous row's value; so after run(), too, every parameter that
// matters must be bound again.
void Statement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

// Ask this before reading the column: number() and real() give 0 for NULL, and bytes() an empty
// string.
bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t Statement::number(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::optional<double> Statement::optionalReal(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

std::string Statement::bytes(int column) const
{
    // The pointer belongs to SQLite and holds until the next step or reset, so the bytes are
    // copied out. A zero-length blob comes back as a null pointer, hence the test.
    const void* data = sqlite3_column_blob(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    if (data == nullptr || size <= 0)
        return {};
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace vorlane::history
