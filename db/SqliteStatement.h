#pragma once

#include "db/SqliteHandle.h"

#include <string>
#include <string_view>

class TSqliteDatabase;

/// One prepared statement that writes: values bound to its parameters, then run to its end, as
/// often as asked, each run within the connection's work bound. It must be destroyed before its
/// connection.
class TSqliteStatement {
public:
    /// Prepares the first statement of Sql on Connection. Throws ESqliteException when Sql does
    /// not prepare.
    TSqliteStatement(TSqliteDatabase& Connection, const std::string& Sql);

    /// Finalizes the statement.
    ~TSqliteStatement() = default;

    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    /// Binds a copy of Text, as text, to parameter Parameter (the first is 1). Throws
    /// ESqliteException.
    void BindText(int Parameter, std::string_view Text);

    /// Runs the statement to its end with the values bound, reading no rows, and makes it ready
    /// to run again; the values stay bound. Throws ESqliteException with the connection's error
    /// text when a step fails.
    void Run();

private:
    TSqliteDatabase& Database;
    TSqliteStatementHandle Statement;
};
