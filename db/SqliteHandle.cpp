/*
 * Gives the two handle types their release, closing a connection or finalizing a statement when
 * its unique_ptr lets go.
 */
#include "db/SqliteHandle.h"

#include <sqlite3.h>

void TSqliteRelease::operator()(sqlite3* Connection) const noexcept {
    sqlite3_close(Connection);
}

void TSqliteRelease::operator()(sqlite3_stmt* Statement) const noexcept {
    sqlite3_finalize(Statement);
}
