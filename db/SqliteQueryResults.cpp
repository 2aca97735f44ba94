#include "db/SqliteQueryResults.h"

#include "db/SqliteDatabase.h"

#include <sqlite3.h>

TSqliteQueryResults::TSqliteQueryResults(TSqliteDatabase& Connection, const std::string& Sql)
    : Database(Connection)
    , Statement(Database.PrepareOwned(Sql)) {
    Next();
}

bool TSqliteQueryResults::Next() {
    // Sql that holds no statement (only white space or comments) yields no rows.
    if (!Statement) {
        AtEnd = true;
        return AtEnd;
    }
    const int Result = Database.StepStatement(Statement.get());
    AtEnd = Result == SQLITE_DONE;
    if (Result != SQLITE_ROW && Result != SQLITE_DONE) {
        Database.RaiseError({});
    }
    return AtEnd;
}

std::string TSqliteQueryResults::ColumnText(int Index) const {
    // Asking for the length first converts the value to UTF-8 text, which the pointer then
    // shows unchanged.
    const int Length = ColumnBytes(Index);
    const unsigned char* Text = sqlite3_column_text(Statement.get(), Index);
    if (Text == nullptr || Length <= 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(Text), static_cast<std::size_t>(Length));
}

int TSqliteQueryResults::ColumnBytes(int Index) const {
    return sqlite3_column_bytes(Statement.get(), Index);
}
