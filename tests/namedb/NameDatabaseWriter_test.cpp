#include "db/SqliteDatabase.h"
#include "db/SqliteQueryResults.h"
#include "namedb/NameDatabaseWriter.h"
#include "names/Names.h"
#include "support/TempDatabase.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

// The exit status of the program that std::system ran, or -1 when it did not exit.
int ExitStatus(int SystemResult) {
#ifdef _WIN32
    return SystemResult;
#else
    return WIFEXITED(SystemResult) ? WEXITSTATUS(SystemResult) : -1;
#endif
}

class NameDatabaseWriterTest : public TempFolderTest {
protected:
    static std::string ReadAll(const std::string& Path) {
        std::ifstream Input(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(Input), std::istreambuf_iterator<char>()};
    }

    static std::string QueryOne(TSqliteDatabase& Database, const std::string& Sql) {
        const auto Results = Database.Query(Sql);
        return Results->Eof() ? "" : Results->ColumnText(0);
    }

    // The files of the test's folder, by name.
    std::set<std::string> FolderContent() const {
        std::set<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
            Names.insert(Entry.path().filename().string());
        }
        return Names;
    }
};

TEST_F(NameDatabaseWriterTest, WritesTheNamesAsTheProgramReadsThem) {
    const std::string Path = PathOf("tavrilo.db3");
    WriteNameDatabase({{"Black", "Onyx"}, {"Female", "Zoë"}, {"Palomino", "Crème Brûlée"}}, Path);
    TSqliteDatabase Database(Path);
    EXPECT_EQ(PickName(&Database, 2), "Onyx");
    EXPECT_EQ(PickName(&Database, 5), "Zoë");
    EXPECT_EQ(PickName(&Database, 8), "Crème Brûlée");
    EXPECT_EQ(PickName(&Database, 9), std::nullopt);
    EXPECT_EQ(QueryOne(Database, "SELECT COUNT(*) FROM horse_name"), "3");
    EXPECT_EQ(QueryOne(Database, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(FolderContent(), std::set<std::string>{"tavrilo.db3"});
}

TEST_F(NameDatabaseWriterTest, ReplacesAnExistingDatabaseWhole) {
    const std::string Path = PathOf("tavrilo.db3");
    WriteNameDatabase({{"Black", "Onyx"}, {"Black", "Raven"}}, Path);
    WriteNameDatabase({{"Red", "Copper"}}, Path);
    TSqliteDatabase Database(Path);
    EXPECT_EQ(QueryOne(Database, "SELECT group_concat(name) FROM horse_name"), "Copper");
}

TEST_F(NameDatabaseWriterTest, FailedBuildLeavesTheTargetAndNoTemporaryFile) {
    // A folder in the target's place makes the final rename fail after the whole database
    // has been written beside it.
    const std::string Path = PathOf("tavrilo.db3");
    std::filesystem::create_directory(Path);
    std::ofstream(Path + "/keep") << "kept";
    EXPECT_THROW(WriteNameDatabase({{"Black", "Onyx"}}, Path), std::runtime_error);
    EXPECT_EQ(ReadAll(Path + "/keep"), "kept");
    EXPECT_EQ(FolderContent(), std::set<std::string>{"tavrilo.db3"});
}

TEST_F(NameDatabaseWriterTest, ToolRejectsABadListAndKeepsTheOldDatabase) {
    const std::string Path = PathOf("tavrilo.db3");
    WriteNameDatabase({{"Black", "Onyx"}}, Path);
    const std::string Before = ReadAll(Path);
    const std::string Good = PathOf("black.txt");
    const std::string Bad = PathOf("red.txt");
    std::ofstream(Good, std::ios::binary) << "Category: Black\nRaven\n";
    std::ofstream(Bad, std::ios::binary) << "Category: Red\nCopper\nCopper \n";
    const std::string Errors = PathOf("errors.txt");
    const std::string Command = std::filesystem::absolute(TAVRILO_MAKEDB).string() + " " + Path +
                                " " + Good + " " + Bad + " 2> " + Errors;
    EXPECT_EQ(ExitStatus(std::system(Command.c_str())), 1);
    // Read as text: the tool ends its lines as the system does.
    std::ifstream ErrorStream(Errors);
    const std::string ErrorText{std::istreambuf_iterator<char>(ErrorStream),
                                std::istreambuf_iterator<char>()};
    EXPECT_EQ(ErrorText, "tavrilo-makedb: " + Bad +
                             ":3: name \"Copper \" has white space at its start or end\n");
    EXPECT_EQ(ReadAll(Path), Before);
}

} // namespace
