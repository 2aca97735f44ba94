#pragma once

class TSqliteDatabase;

/// A transaction on a connection, from construction until Commit; one destroyed uncommitted is
/// rolled back. It leaves the connection's current statement alone and must be destroyed before
/// its connection.
class TSqliteTransaction {
public:
    /// Begins a deferred transaction on Connection. Throws ESqliteException.
    explicit TSqliteTransaction(TSqliteDatabase& Connection);

    /// Rolls back what has not been committed; a failure of that is ignored.
    ~TSqliteTransaction();

    TSqliteTransaction(const TSqliteTransaction&) = delete;
    TSqliteTransaction& operator=(const TSqliteTransaction&) = delete;

    /// Commits the transaction. Throws ESqliteException; the transaction is then rolled back
    /// when this is destroyed.
    void Commit();

private:
    TSqliteDatabase& Database;
    bool Committed = false;
};
