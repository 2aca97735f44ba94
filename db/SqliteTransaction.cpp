#include "db/SqliteTransaction.h"

#include "db/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

// Runs Sql, one statement that returns no rows, as the connection's current statement.
void Run(TSqliteDatabase& Database, const char* Sql) {
    if (Database.Exec(Sql) != SQLITE_DONE) {
        Database.RaiseError(Sql);
    }
    Database.FinalizeStatement();
}

} // namespace

TSqliteTransaction::TSqliteTransaction(TSqliteDatabase& Connection)
    : Database(Connection) {
    Run(Database, "BEGIN");
}

TSqliteTransaction::~TSqliteTransaction() {
    if (Committed) {
        return;
    }
    try {
        Run(Database, "ROLLBACK");
    } catch (...) {
        // Closing the connection rolls back what is left.
    }
}

void TSqliteTransaction::Commit() {
    Run(Database, "COMMIT");
    Committed = true;
}
