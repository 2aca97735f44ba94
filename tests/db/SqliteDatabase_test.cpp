/*
 * Pins down how TSqliteDatabase opens files, reports errors and handles its single current
 * statement. Errors read "Error: " and SQLite's text, then an empty line and the SQL. The class
 * keeps one statement current for Prepare, Step and Exec, and Query hands out a separate result
 * set.
 */
#include "ErrorOf.h"
#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"
#include "db/SqliteQueryResults.h"
#include "support/TempDatabase.h"

#include <filesystem>
#include <fstream>
#include <sqlite3.h>

namespace {

using SqliteDatabaseTest = TempFolderTest;

TEST_F(SqliteDatabaseTest, OpeningMissingFileCreatesEmptyDatabaseWithoutSchema) {
    const std::string Path = PathOf("tavrilo.db3");
    TSqliteDatabase Database(Path);

    EXPECT_TRUE(std::filesystem::exists(Path));
    // Opening creates the file but leaves it at zero bytes.
    EXPECT_EQ(std::filesystem::file_size(Path), 0u);
    EXPECT_EQ(ErrorOf([&] { Database.Query("SELECT * FROM horse_name"); }),
              "Error: no such table: horse_name\r\n\r\nSELECT * FROM horse_name");
}

TEST_F(SqliteDatabaseTest, OpeningInMissingFolderFailsWithTheFileName) {
    const std::string Path = PathOf("missing/tavrilo.db3");
    EXPECT_EQ(ErrorOf([&] { TSqliteDatabase Database(Path); }),
              "Failed to open database \"" + Path + "\"");
    // The missing folder is not created.
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// SQLite takes file names as UTF-8 on every system (on Windows it turns them into the wide
// names of the file system), and the program opens the bare name in its current folder.
TEST_F(SqliteDatabaseTest, OpensInAFolderWhosePathHasNonAsciiLetters) {
    const std::filesystem::path Place = Folder / std::filesystem::path(u8"Pferde Zoë Łódź 馬");
    std::filesystem::create_directory(Place);
    RunSql(Place / "tavrilo.db3", "CREATE TABLE t (x); INSERT INTO t VALUES ('Onyx');");
    {
        TSqliteDatabase Database(Utf8Path(Place / "tavrilo.db3"));
        EXPECT_EQ(Database.Query("SELECT x FROM t")->ColumnText(0), "Onyx");
    }
    {
        const TCurrentFolder Current(Place);
        TSqliteDatabase Database("tavrilo.db3");
        EXPECT_EQ(Database.Query("SELECT x FROM t")->ColumnText(0), "Onyx");
    }
    // One entry means both opens reached the same file: a misread name would have created a
    // second, empty file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Place),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SqliteDatabaseTest, FileThatIsNotADatabaseFailsAtTheFirstPragma) {
    const std::string Path = PathOf("text.db3");
    std::ofstream(Path) << "These are not the names you are looking for, not even close.\n";
    // The open itself succeeds, and the error names the constructor's first statement.
    EXPECT_EQ(ErrorOf([&] { TSqliteDatabase Database(Path); }),
              "Error: file is not a database\r\n\r\npragma synchronous = off");
}

TEST_F(SqliteDatabaseTest, BothPragmasHoldOnTheOpenConnection) {
    TSqliteDatabase Database(PathOf("tavrilo.db3"));
    // SQLite numbers these so that 0 is synchronous OFF and 2 is temp_store MEMORY.
    EXPECT_EQ(Database.Query("pragma synchronous")->ColumnText(0), "0");
    EXPECT_EQ(Database.Query("pragma temp_store")->ColumnText(0), "2");
}

TEST_F(SqliteDatabaseTest, FailedPrepareLeavesNoStatementAndAUsableConnection) {
    TSqliteDatabase Database(PathOf("tavrilo.db3"));
    EXPECT_EQ(ErrorOf([&] { Database.Prepare("SELEC 1"); }),
              "Error: near \"SELEC\": syntax error\r\n\r\nSELEC 1");
    // With no current statement, Step returns SQLITE_MISUSE instead of throwing.
    EXPECT_EQ(Database.Step(), SQLITE_MISUSE);
    EXPECT_EQ(Database.Exec("SELECT 1"), SQLITE_ROW);
}

TEST_F(SqliteDatabaseTest, RaiseErrorWithoutSqlGivesSqliteTextAlone) {
    TSqliteDatabase Database(PathOf("tavrilo.db3"));
    EXPECT_THROW(Database.Prepare("SELECT * FROM nowhere"), ESqliteException);
    EXPECT_EQ(ErrorOf([&] { Database.RaiseError(""); }), "no such table: nowhere");
}

TEST_F(SqliteDatabaseTest, ExecOnRowStatementReturnsRowAndKeepsItCurrent) {
    TSqliteDatabase Database(PathOf("tavrilo.db3"));
    EXPECT_EQ(Database.Exec("SELECT 1 UNION ALL SELECT 2"), SQLITE_ROW);
    // Exec left the statement current at its first row, so Step moves on to the second and then to
    // SQLITE_DONE.
    EXPECT_EQ(Database.Step(), SQLITE_ROW);
    EXPECT_EQ(Database.Step(), SQLITE_DONE);
}

TEST_F(SqliteDatabaseTest, OnlyTheFirstStatementOfSqlRuns) {
    const std::string Path = PathOf("tavrilo.db3");
    TSqliteDatabase Database(Path);
    EXPECT_EQ(Database.Exec("CREATE TABLE a (x); CREATE TABLE b (x)"), SQLITE_DONE);
    // Only table a was created.
    EXPECT_EQ(Database.Query("SELECT group_concat(name) FROM sqlite_master")->ColumnText(0), "a");
}

TEST_F(SqliteDatabaseTest, ExecLeavesLiveResultSetAlone) {
    TSqliteDatabase Database(PathOf("tavrilo.db3"));
    const auto Results = Database.Query("SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3");
    ASSERT_EQ(Results->ColumnText(0), "1");

    EXPECT_EQ(Database.Exec("SELECT 'other'"), SQLITE_ROW);

    // Next returns true only once past the last row, and each false step brings the next value.
    EXPECT_FALSE(Results->Next());
    EXPECT_EQ(Results->ColumnText(0), "2");
    EXPECT_FALSE(Results->Next());
    EXPECT_EQ(Results->ColumnText(0), "3");
    EXPECT_TRUE(Results->Next());
}

// A statement in the middle of its rows holds a read lock on the file. Had the connection been
// closed before the statement was finalized, the close would fail and the lock would stay, so
// another connection could not take the file for itself.
TEST_F(SqliteDatabaseTest, DestructionFinalizesTheCurrentStatementThenCloses) {
    const std::string Path = PathOf("tavrilo.db3");
    RunSql(Path, "CREATE TABLE t (x); INSERT INTO t VALUES (1), (2);");
    {
        TSqliteDatabase Database(Path);
        // The statement stays at its first row, still holding its read lock when the block ends.
        ASSERT_EQ(Database.Exec("SELECT x FROM t"), SQLITE_ROW);
    }
    RunSql(Path, "BEGIN EXCLUSIVE; COMMIT;");
}

} // namespace
