#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// Releases SQLite handles: closes connections and finalizes statements. Failures of either
/// are ignored, so releasing never throws.
struct TSqliteRelease {
    void operator()(sqlite3* Connection) const noexcept;
    void operator()(sqlite3_stmt* Statement) const noexcept;
};

using TSqliteConnectionHandle = std::unique_ptr<sqlite3, TSqliteRelease>;
using TSqliteStatementHandle = std::unique_ptr<sqlite3_stmt, TSqliteRelease>;
