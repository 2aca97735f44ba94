#pragma once

#include "db/SqliteHandle.h"

#include <cstdint>
#include <memory>
#include <string>

class TSqliteQueryResults;

/// One open SQLite connection, which can also run single statements.
///
/// The connection holds at most one current statement of its own (used by Exec, Prepare and
/// Step); result sets made by Query hold their own statements and are not affected by it.
/// Strings are byte strings handed to SQLite unchanged.
///
/// Whatever file it is handed, the connection keeps its work bounded: a single prepare or step
/// is interrupted (failing with "interrupted") once it has run 100 million SQLite instructions,
/// and no string or blob may grow beyond 16 MiB ("string or blob too big"). Closing leaves the
/// files of a database in WAL mode as they were found, rather than checkpointing the WAL.
class TSqliteDatabase {
public:
    /// Opens FileName with SQLite's defaults (read-write, created when missing) and sets
    /// "pragma synchronous = off" and "pragma temp_store = memory".
    /// Throws ESqliteException; a failed open leaves nothing open.
    explicit TSqliteDatabase(const std::string& FileName);

    /// Finalizes the current statement, then closes the connection.
    ~TSqliteDatabase() = default;

    TSqliteDatabase(const TSqliteDatabase&) = delete;
    TSqliteDatabase& operator=(const TSqliteDatabase&) = delete;

    /// Prepares Sql as the current statement and steps it once, reading no rows.
    /// Returns SQLite's result code of that step. Throws ESqliteException when Sql does not
    /// prepare.
    int Exec(const std::string& Sql);

    /// Makes the first statement of Sql the current one, finalizing the previous one first.
    /// Throws ESqliteException when Sql does not prepare; the connection then has no current
    /// statement and stays usable.
    void Prepare(const std::string& Sql);

    /// Steps the current statement once and returns SQLite's result code unchanged
    /// (SQLITE_MISUSE when there is no current statement).
    int Step();

    /// Finalizes the current statement, if there is one.
    void FinalizeStatement();

    /// Throws ESqliteException with the connection's last error text; when Sql is not empty, the
    /// text is "Error: ", that error text, a blank line (CR LF CR LF) and Sql.
    [[noreturn]] void RaiseError(const std::string& Sql) const;

    /// Runs Sql as a new result set, standing on its first row. The result set must be
    /// destroyed before this connection. Throws ESqliteException.
    std::unique_ptr<TSqliteQueryResults> Query(const std::string& Sql);

    /// Runs every statement of Sql in turn, reading no rows, all of them within one work
    /// bound, apart from the connection's current statement. Throws ESqliteException with the
    /// error text of the first that fails; the ones before it have run.
    void RunScript(const std::string& Sql);

private:
    friend class TSqliteQueryResults;
    friend class TSqliteStatement;

    /// Prepares the first statement of Sql within the work bound; Prepared receives it, or null.
    int PrepareStatement(const std::string& Sql, sqlite3_stmt*& Prepared);

    /// Prepares the first statement of Sql within the work bound, for a result set or a
    /// statement of its own to hold; null when Sql holds no statement. Throws ESqliteException.
    TSqliteStatementHandle PrepareOwned(const std::string& Sql);

    /// Steps Prepared once within the work bound.
    int StepStatement(sqlite3_stmt* Prepared);

    /// SQLite's progress callback: asks SQLite to interrupt the running call once it has used
    /// up its work bound.
    static int OnProgress(void* Database) noexcept;

    // How often SQLite's progress callback has run during the current prepare or step.
    std::uint32_t ProgressCalls = 0;

    // Declared in this order so that destruction finalizes Statement before closing Handle.
    TSqliteConnectionHandle Handle;
    TSqliteStatementHandle Statement;
};
