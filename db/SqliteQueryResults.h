#pragma once

#include "db/SqliteHandle.h"

#include <string>

class TSqliteDatabase;

/// A forward-only cursor over the rows of one query, made by TSqliteDatabase::Query.
///
/// Read it in a loop that runs while Eof() is false: read the current row's columns, then call
/// Next(). The result set owns its statement and must not outlive its connection.
class TSqliteQueryResults {
public:
    /// Prepares the first statement of Sql on Connection and steps to its first row.
    /// Throws ESqliteException when Sql does not prepare or the step fails.
    TSqliteQueryResults(TSqliteDatabase& Connection, const std::string& Sql);

    /// Finalizes the result set's statement.
    ~TSqliteQueryResults() = default;

    TSqliteQueryResults(const TSqliteQueryResults&) = delete;
    TSqliteQueryResults& operator=(const TSqliteQueryResults&) = delete;

    /// Steps to the next row and returns the new value of Eof().
    /// Throws ESqliteException with the connection's error text when the step fails, so a
    /// failure never passes for the end of the rows.
    bool Next();

    /// True when there is no current row.
    bool Eof() const { return AtEnd; }

    /// The bytes of column Index (from 0) of the current row, as SQLite gives them in text form:
    /// embedded zero bytes are kept, and NULL gives an empty string.
    std::string ColumnText(int Index) const;

    /// The byte length of column Index of the current row in text form.
    int ColumnBytes(int Index) const;

private:
    TSqliteDatabase& Database;
    TSqliteStatementHandle Statement;
    bool AtEnd = false;
};
