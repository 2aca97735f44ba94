/*
 * These tests check how query results read rows through the SQLite layer, from the first row to
 * Eof. They cover how each value reads as text and as a byte count, and what error text a failed
 * prepare or step gives. They also check that a failure leaves the connection usable, and that a
 * results object has a statement of its own, apart from the connection's. A failed prepare gives
 * the connection's message and then the SQL. A failed step gives only SQLite's message.
 */
#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"
#include "db/SqliteQueryResults.h"
#include "support/TempDatabase.h"

#include <memory>
#include <ostream>
#include <sqlite3.h>

namespace {

class SqliteQueryResultsTest : public TempFolderTest {
protected:
    // GoogleTest builds a new fixture object for each test, so every test opens its own connection
    // on a file in its temporary folder.
    std::unique_ptr<TSqliteDatabase> Database =
        std::make_unique<TSqliteDatabase>(PathOf("tavrilo.db3"));
};

TEST_F(SqliteQueryResultsTest, QueryWithoutRowsIsAtEofAtOnce) {
    EXPECT_TRUE(Database->Query("SELECT 1 WHERE 0")->Eof());
    // Text holding only a comment has nothing to run, so it reads as an empty result rather than
    // throwing.
    EXPECT_TRUE(Database->Query("  -- nothing but a comment")->Eof());
}

TEST_F(SqliteQueryResultsTest, ReadsEveryRowThenStopsAtEof) {
    // Query has already stepped to the first row, so the loop reads before it calls Next.
    const auto Results = Database->Query("SELECT 'a', 1 UNION ALL SELECT 'b', 2");
    std::string Seen;
    while (!Results->Eof()) {
        Seen += Results->ColumnText(0) + Results->ColumnText(1) + ";";
        Results->Next();
    }
    EXPECT_EQ(Seen, "a1;b2;");
}

struct ColumnCase {
    const char* Name;
    const char* Expression;
    // This is a std::string and not a const char*, so embedded zero bytes stay in the value and
    // count towards the expected size.
    std::string Expected;
};

// Shown by name: GoogleTest's fallback prints the object's raw bytes, unset ones included.
void PrintTo(const ColumnCase& Case, std::ostream* Stream) {
    *Stream << Case.Name;
}

class ColumnTextTest : public SqliteQueryResultsTest,
                       public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnTextTest, GivesTheBytesOfTheValueAsText) {
    const auto Results = Database->Query(std::string("SELECT ") + GetParam().Expression);
    EXPECT_EQ(Results->ColumnText(0), GetParam().Expected);
    // The byte count must match the expected text's length, so for "EmbeddedZero" the 4 bytes A,
    // 0, B, 0 all count, not just up to the first zero.
    EXPECT_EQ(Results->ColumnBytes(0), static_cast<int>(GetParam().Expected.size()));
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Values, ColumnTextTest,
    ::testing::Values(ColumnCase{"Text", "'Midnight'", "Midnight"}, ColumnCase{"Null", "NULL", ""},
                      ColumnCase{"Integer", "1234", "1234"}, ColumnCase{"Real", "2.5", "2.5"},
                      ColumnCase{"Utf8", "'Zoë Café'", "Zo\xc3\xab Caf\xc3\xa9"},
                      ColumnCase{"EmbeddedZero", "CAST(x'41004200' AS TEXT)", "A\0B\0"s},
                      ColumnCase{"Blob", "x'00ff7f'", "\0\xff\x7f"s},
                      ColumnCase{"Apostrophe", "'Dancer''s Luck'", "Dancer's Luck"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SqliteQueryResultsTest, ColumnPastTheLastGivesEmptyText) {
    const auto Results = Database->Query("SELECT 'only'");
    // Column 1 is one past the only column, and -1 is below the first; both read as empty text
    // instead of throwing.
    EXPECT_EQ(Results->ColumnText(1), "");
    EXPECT_EQ(Results->ColumnText(-1), "");
}

TEST_F(SqliteQueryResultsTest, QueryThatDoesNotPrepareThrowsWithConnectionText) {
    try {
        Database->Query("SELECT * FROM horse_name");
        FAIL() << "nothing thrown";
    } catch (const ESqliteException& Error) {
        EXPECT_STREQ(Error.what(),
                     "Error: no such table: horse_name\r\n\r\nSELECT * FROM horse_name");
    }
}

struct StepErrorCase {
    const char* Name;
    const char* Sql;
    const char* Message;
};

void PrintTo(const StepErrorCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class StepErrorTest : public SqliteQueryResultsTest,
                      public ::testing::WithParamInterface<StepErrorCase> {};

// A step that fails must surface, not pass for the end of the rows (a reading loop would
// otherwise stop early or, with Eof never set, run forever). Work without bound is cut short
// the same way, and the connection stays usable afterwards.
TEST_P(StepErrorTest, ThrowsWithSqliteTextAndLeavesTheConnectionUsable) {
    try {
        Database->Query(GetParam().Sql);
        FAIL() << "nothing thrown";
    } catch (const ESqliteException& Error) {
        EXPECT_STREQ(Error.what(), GetParam().Message);
    }
    // A new query on the same connection still runs after the error.
    EXPECT_EQ(Database->Query("SELECT 'still here'")->ColumnText(0), "still here");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepErrorTest,
    ::testing::Values(
        StepErrorCase{"IntegerOverflow", "SELECT abs(-9223372036854775808)", "integer overflow"},
        StepErrorCase{"EndlessQuery",
                      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                      "SELECT max(x) FROM c",
                      "interrupted"},
        StepErrorCase{"HugeValue", "SELECT zeroblob(999000000)", "string or blob too big"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SqliteQueryResultsTest, StepErrorAfterTheFirstRowThrowsFromNext) {
    const auto Results = Database->Query("SELECT 1 UNION ALL SELECT abs(-9223372036854775808)");
    EXPECT_EQ(Results->ColumnText(0), "1");
    // The second step fails inside Next, after the first row has been read; Eof stays false, so
    // the error is not mistaken for the end of the rows.
    EXPECT_THROW(Results->Next(), ESqliteException);
    EXPECT_FALSE(Results->Eof());
}

// The work bound holds for each step on its own, not for the connection's whole life.
TEST_F(SqliteQueryResultsTest, ManyStepsTogetherMayExceedTheWorkOfOne) {
    // Rows 4000000, 8000000 and 12000000 pass the filter, which gives 3 rows. Each Next recurses
    // about four million times to reach the next one, and the test expects all three.
    const auto Results =
        Database->Query("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                        "FROM c LIMIT 12000000) SELECT x FROM c WHERE x % 4000000 = 0");
    int Rows = 0;
    while (!Results->Eof()) {
        ++Rows;
        Results->Next();
    }
    EXPECT_EQ(Rows, 3);
}

TEST_F(SqliteQueryResultsTest, DestroyingResultsLeavesTheConnectionStatementAlone) {
    // Exec leaves the connection's own statement on its first row, and Step then moves that same
    // statement on.
    ASSERT_EQ(Database->Exec("SELECT 1 UNION ALL SELECT 2"), SQLITE_ROW);
    {
        const auto Results = Database->Query("SELECT 3");
        EXPECT_EQ(Results->ColumnText(0), "3");
    }
    // The connection's statement still gives its second row after the inner query is destroyed, so
    // destroying it did not reset or finalize the connection's statement.
    EXPECT_EQ(Database->Step(), SQLITE_ROW);
    EXPECT_EQ(Database->Step(), SQLITE_DONE);
}

} // namespace
