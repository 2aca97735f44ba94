#include "db/SqliteDatabase.h"

#include "db/SqliteException.h"
#include "db/SqliteQueryResults.h"

#include <sqlite3.h>

TSqliteDatabase::TSqliteDatabase(const std::string& FileName) {
    sqlite3* Opened = nullptr;
    const int Result = sqlite3_open(FileName.c_str(), &Opened);
    // SQLite may hand back a connection even when opening fails: take ownership first, so that
    // it is closed whichever way this constructor ends.
    Handle.reset(Opened);
    if (Result != SQLITE_OK) {
        throw ESqliteException("Failed to open database \"" + FileName + "\"");
    }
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
    const int Result = sqlite3_prepare_v2(Handle.get(), Sql.c_str(), -1, &Prepared, nullptr);
    Statement.reset(Prepared);
    if (Result != SQLITE_OK) {
        RaiseError(Sql);
    }
}

int TSqliteDatabase::Step() {
    if (!Statement) {
        return SQLITE_MISUSE;
    }
    return sqlite3_step(Statement.get());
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

std::unique_ptr<TSqliteQueryResults> TSqliteDatabase::Query(const std::string& Sql) {
    return std::make_unique<TSqliteQueryResults>(*this, Sql);
}
