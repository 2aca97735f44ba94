#include "db/SqliteDatabase.h"

#include "db/SqliteException.h"
#include "db/SqliteQueryResults.h"

#include <sqlite3.h>

namespace {

// SQLite calls the progress callback once every this many virtual machine instructions.
constexpr int InstructionsPerProgressCall = 10'000;

// A single prepare or step may run 100 million instructions, about a second's work on a
// desktop machine, before it is interrupted: a pick from a million names takes about 6 million,
// so only a file built to keep the program busy (a view over an endless recursive query, say)
// reaches the bound.
constexpr std::uint32_t MaxProgressCalls = 10'000;

// The longest string or blob a statement may read or make: far beyond any name, far short of
// what would exhaust the memory.
constexpr int MaxValueBytes = 16 * 1024 * 1024;

} // namespace

TSqliteDatabase::TSqliteDatabase(const std::string& FileName) {
    sqlite3* Opened = nullptr;
    const int Result = sqlite3_open(FileName.c_str(), &Opened);
    // SQLite may hand back a connection even when opening fails: take ownership first, so that
    // it is closed whichever way this constructor ends.
    Handle.reset(Opened);
    if (Result != SQLITE_OK) {
        throw ESqliteException("Failed to open database \"" + FileName + "\"");
    }
    // Closing the last connection to a database in WAL mode would otherwise checkpoint the WAL
    // into the database file and delete it: the names would stay, but the files would change.
    sqlite3_db_config(Handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_limit(Handle.get(), SQLITE_LIMIT_LENGTH, MaxValueBytes);
    sqlite3_progress_handler(Handle.get(), InstructionsPerProgressCall, &OnProgress, this);
    // A failed pragma throws from here; the members already built then close the connection.
    Exec("pragma synchronous = off");
    Exec("pragma temp_store = memory");
}

int TSqliteDatabase::Exec(const std::string& Sql) {
    Prepare(Sql);
    return Step();
}

void TSqliteDatabase::Prepare(const std::string& Sql) {
    FinalizeStatement();
    sqlite3_stmt* Prepared = nullptr;
    const int Result = PrepareStatement(Sql, Prepared);
    Statement.reset(Prepared);
    if (Result != SQLITE_OK) {
        RaiseError(Sql);
    }
}

int TSqliteDatabase::Step() {
    if (!Statement) {
        return SQLITE_MISUSE;
    }
    return StepStatement(Statement.get());
}

void TSqliteDatabase::FinalizeStatement() {
    Statement.reset();
}

void TSqliteDatabase::RaiseError(const std::string& Sql) const {
    std::string Message = sqlite3_errmsg(Handle.get());
    if (!Sql.empty()) {
        Message = "Error: " + Message + "\r\n\r\n" + Sql;
    }
    throw ESqliteException(Message);
}

int TSqliteDatabase::PrepareStatement(const std::string& Sql, sqlite3_stmt*& Prepared) {
    ProgressCalls = 0;
    return sqlite3_prepare_v2(Handle.get(), Sql.c_str(), -1, &Prepared, nullptr);
}

TSqliteStatementHandle TSqliteDatabase::PrepareOwned(const std::string& Sql) {
    sqlite3_stmt* Prepared = nullptr;
    const int Result = PrepareStatement(Sql, Prepared);
    TSqliteStatementHandle Owned(Prepared);
    if (Result != SQLITE_OK) {
        RaiseError(Sql);
    }
    return Owned;
}

int TSqliteDatabase::StepStatement(sqlite3_stmt* Prepared) {
    ProgressCalls = 0;
    return sqlite3_step(Prepared);
}

int TSqliteDatabase::OnProgress(void* Database) noexcept {
    auto& Connection = *static_cast<TSqliteDatabase*>(Database);
    return ++Connection.ProgressCalls > MaxProgressCalls ? 1 : 0;
}

void TSqliteDatabase::RunScript(const std::string& Sql) {
    ProgressCalls = 0;
    char* Error = nullptr;
    const int Result = sqlite3_exec(Handle.get(), Sql.c_str(), nullptr, nullptr, &Error);
    const std::string Message = Error != nullptr ? Error : "";
    sqlite3_free(Error);
    if (Result != SQLITE_OK) {
        throw ESqliteException(Message.empty() ? sqlite3_errstr(Result) : Message);
    }
}

std::unique_ptr<TSqliteQueryResults> TSqliteDatabase::Query(const std::string& Sql) {
    return std::make_unique<TSqliteQueryResults>(*this, Sql);
}
