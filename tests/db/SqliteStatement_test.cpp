// Writing through the layer: a statement bound and run many times, a transaction committed or
// rolled back, and a script of many statements, each failure an ESqliteException with SQLite's
// text.
#include "ErrorOf.h"
#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"
#include "db/SqliteQueryResults.h"
#include "db/SqliteStatement.h"
#include "db/SqliteTransaction.h"
#include "support/TempDatabase.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class SqliteWriteTest : public TempFolderTest {
protected:
    // The NOT NULL on word and the UNIQUE on name are what make the failing runs below fail.
    void SetUp() override {
        Database = std::make_unique<TSqliteDatabase>(PathOf("names.db3"));
        Database->RunScript("CREATE TABLE t (word TEXT NOT NULL, name TEXT UNIQUE)");
    }

    // The rows of t, as "word/name".
    std::vector<std::string> Rows() const {
        std::vector<std::string> Found;
        // Ordering by rowid lists the rows in the order they were inserted.
        for (const auto Results = Database->Query("SELECT word, name FROM t ORDER BY rowid");
             !Results->Eof(); Results->Next()) {
            Found.push_back(Results->ColumnText(0) + "/" + Results->ColumnText(1));
        }
        return Found;
    }

    std::unique_ptr<TSqliteDatabase> Database;
};

TEST_F(SqliteWriteTest, StatementRunsAgainWithNewValuesAndKeepsTheOthers) {
    TSqliteStatement Insert(*Database, "INSERT INTO t VALUES (?1, ?2)");
    Insert.BindText(1, "Black");
    // The doubled apostrophe stays out of the text: a bound value is not parsed as SQL.
    Insert.BindText(2, "Raven's Wing");
    Insert.Run();
    // Only parameter 2 is bound again; ?1 still holds "Black" from before. The length 7 keeps the
    // zero byte, so the row reads "Black/" (6 bytes) plus 7, which is 13.
    Insert.BindText(2, std::string("Jet\0Ink", 7));
    Insert.Run();

    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"Black/Raven's Wing", std::string("Black/Jet\0Ink", 13)}));
}

TEST_F(SqliteWriteTest, FailedRunThrowsSqliteTextAndTheStatementRunsAgain) {
    TSqliteStatement Insert(*Database, "INSERT INTO t VALUES (?1, ?2)");
    Insert.BindText(1, "Black");
    Insert.BindText(2, "Jet");
    Insert.Run();

    // Running again with the same values breaks UNIQUE on name. A step error gives only SQLite's
    // text, without the "Error:" prefix or the SQL that a prepare failure adds.
    EXPECT_EQ(ErrorOf([&] { Insert.Run(); }), "UNIQUE constraint failed: t.name");

    Insert.BindText(2, "Ink");
    Insert.Run();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Black/Jet", "Black/Ink"}));
}

TEST_F(SqliteWriteTest, StatementThatDoesNotPrepareThrowsWithTheSql) {
    // Preparing happens in the constructor, so the error is thrown while the temporary is being
    // built.
    EXPECT_EQ(ErrorOf([&] { TSqliteStatement(*Database, "INSERT INTO nowhere VALUES (1)"); }),
              "Error: no such table: nowhere\r\n\r\nINSERT INTO nowhere VALUES (1)");
}

TEST_F(SqliteWriteTest, TransactionKeepsWhatItCommitsAndRollsBackTheRest) {
    {
        TSqliteTransaction Transaction(*Database);
        Database->RunScript("INSERT INTO t VALUES ('Black', 'Jet')");
        Transaction.Commit();
    }
    {
        TSqliteTransaction Transaction(*Database);
        // This transaction ends without Commit, so destroying it rolls the insert back.
        Database->RunScript("INSERT INTO t VALUES ('Red', 'Ruby')");
    }

    EXPECT_EQ(Rows(), std::vector<std::string>{"Black/Jet"});
}

TEST_F(SqliteWriteTest, ScriptRunsEveryStatementUpToTheFirstThatFails) {
    EXPECT_EQ(ErrorOf([&] {
                  // The first insert stays, the NULL word fails, and the third insert never runs.
                  Database->RunScript("INSERT INTO t VALUES ('Black', 'Jet');"
                                      "INSERT INTO t VALUES (NULL, 'Ink');"
                                      "INSERT INTO t VALUES ('Black', 'Coal');");
              }),
              "NOT NULL constraint failed: t.word");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Black/Jet"});
}

TEST_F(SqliteWriteTest, ScriptWithoutBoundIsCutShort) {
    EXPECT_EQ(ErrorOf([&] {
                  Database->RunScript("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                      "FROM c) SELECT max(x) FROM c");
              }),
              "interrupted");
    // The connection takes new writes after the interrupted script.
    Database->RunScript("INSERT INTO t VALUES ('Black', 'Jet')");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Black/Jet"});
}

} // namespace
