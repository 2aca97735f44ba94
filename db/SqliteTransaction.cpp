/*
 * Runs BEGIN on construction, COMMIT in Commit, and ROLLBACK on destruction unless a commit has
 * gone through.
 */
#include "db/SqliteTransaction.h"

#include "db/SqliteDatabase.h"

TSqliteTransaction::TSqliteTransaction(TSqliteDatabase& Connection)
    : Database(Connection) {
    Database.RunScript("BEGIN");
}

TSqliteTransaction::~TSqliteTransaction() {
    if (Committed) {
        return;
    }
    try {
        Database.RunScript("ROLLBACK");
    } catch (...) {
        // Closing the connection rolls back what is left.
    }
}

void TSqliteTransaction::Commit() {
    Database.RunScript("COMMIT");
    // Set only once COMMIT has succeeded, so a commit that throws is still rolled back by the
    // destructor.
    Committed = true;
}
