#include "db/SqliteStatement.h"

#include "db/SqliteDatabase.h"

#include <sqlite3.h>

TSqliteStatement::TSqliteStatement(TSqliteDatabase& Connection, const std::string& Sql)
    : Database(Connection)
    , Statement(Database.PrepareOwned(Sql)) {}

void TSqliteStatement::BindText(int Parameter, std::string_view Text) {
    if (sqlite3_bind_text64(Statement.get(), Parameter, Text.data(), Text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        Database.RaiseError({});
    }
}

void TSqliteStatement::Run() {
    int Result = SQLITE_ROW;
    while (Result == SQLITE_ROW) {
        Result = Database.StepStatement(Statement.get());
    }
    // Reset for the next run; after a failed step it repeats that step's error, which is the one
    // raised.
    sqlite3_reset(Statement.get());
    if (Result != SQLITE_DONE) {
        Database.RaiseError({});
    }
}
