/*
 * Tests the database writer in two ways. WriteNameDatabase is called directly and read back
 * through TSqliteDatabase and PickName. The tavrilo-makedb tool is run as a child process through
 * std::system, with its error output sent to a file. The direct tests check names, replacement,
 * journal mode, and that no stray file is left. The tool tests feed it list files with one fault
 * each, then compare the single error line and exit status 1, and check that the earlier database
 * is kept or none is made.
 */
#include "db/SqliteDatabase.h"
#include "db/SqliteQueryResults.h"
#include "namedb/NameDatabaseWriter.h"
#include "names/Names.h"
#include "support/TempDatabase.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

// The exit status of the program that std::system ran, or -1 when it did not exit.
int ExitStatus(int SystemResult) {
#ifdef _WIN32
    // On Windows, std::system returns the program's exit code itself.
    return SystemResult;
#else
    // Elsewhere it returns a wait status: a program that exits with 1 gives a status that
    // WEXITSTATUS turns back into 1, and one ended by a signal gives -1.
    return WIFEXITED(SystemResult) ? WEXITSTATUS(SystemResult) : -1;
#endif
}

class NameDatabaseWriterTest : public TempFolderTest {
protected:
    // Binary mode, so the file's bytes are compared as they are, with no line-end translation.
    static std::string ReadAll(const std::string& Path) {
        std::ifstream Input(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(Input), std::istreambuf_iterator<char>()};
    }

    static std::string QueryOne(TSqliteDatabase& Database, const std::string& Sql) {
        const auto Results = Database.Query(Sql);
        // An empty string is returned when the query gives no row.
        return Results->Eof() ? "" : Results->ColumnText(0);
    }

    // Runs the real tavrilo-makedb with Arguments; returns its exit status and what it wrote on
    // its error output, read as text: the tool ends its lines as the system does.
    std::pair<int, std::string> RunTool(const std::vector<std::string>& Arguments) const {
        std::string Command = std::filesystem::absolute(TAVRILO_MAKEDB).string();
        for (const std::string& Argument : Arguments) {
            Command += " " + Argument;
        }
        const std::string Errors = PathOf("errors.txt");
        // "2>" sends only the error output to the file, which is read once the command has ended.
        const int Status = ExitStatus(std::system((Command + " 2> " + Errors).c_str()));
        std::ifstream ErrorStream(Errors);
        return {Status, {std::istreambuf_iterator<char>(ErrorStream), {}}};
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
    // One name per category makes every pick certain: categories 2, 5 and 8 give Onyx, Zoë and
    // Crème Brûlée, and category 9, left empty, gives no name.
    WriteNameDatabase({{"Black", "Onyx"}, {"Female", "Zoë"}, {"Palomino", "Crème Brûlée"}}, Path);
    TSqliteDatabase Database(Path);
    EXPECT_EQ(PickName(&Database, 2), "Onyx");
    EXPECT_EQ(PickName(&Database, 5), "Zoë");
    EXPECT_EQ(PickName(&Database, 8), "Crème Brûlée");
    EXPECT_EQ(PickName(&Database, 9), std::nullopt);
    EXPECT_EQ(QueryOne(Database, "SELECT COUNT(*) FROM horse_name"), "3");
    // The journal mode "delete" and a folder holding the one file show that the writer leaves no
    // journal or temporary file beside the database.
    EXPECT_EQ(QueryOne(Database, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(FolderContent(), std::set<std::string>{"tavrilo.db3"});
}

TEST_F(NameDatabaseWriterTest, ReplacesAnExistingDatabaseWhole) {
    const std::string Path = PathOf("tavrilo.db3");
    WriteNameDatabase({{"Black", "Onyx"}, {"Black", "Raven"}}, Path);
    WriteNameDatabase({{"Red", "Copper"}}, Path);
    TSqliteDatabase Database(Path);
    // Only Copper remains: the second write drops Onyx and Raven rather than adding to them.
    EXPECT_EQ(QueryOne(Database, "SELECT group_concat(name) FROM horse_name"), "Copper");
}

TEST_F(NameDatabaseWriterTest, FailedBuildLeavesTheTargetAndNoTemporaryFile) {
    // A folder in the target's place makes the final rename fail after the whole database
    // has been written beside it.
    const std::string Path = PathOf("tavrilo.db3");
    std::filesystem::create_directory(Path);
    std::ofstream(Path + "/keep") << "kept";
    // The rename must fail and throw; afterwards only the folder and its own file may remain.
    EXPECT_THROW(WriteNameDatabase({{"Black", "Onyx"}}, Path), std::runtime_error);
    EXPECT_EQ(ReadAll(Path + "/keep"), "kept");
    EXPECT_EQ(FolderContent(), std::set<std::string>{"tavrilo.db3"});
}

struct ToolCase {
    const char* Name;
    const char* OtherCoats;
    const char* Red;
    const char* Error; // After "tavrilo-makedb: " and the path of the file at fault.
    bool InOtherCoats; // Whether the file at fault is the coat words' file, not red.txt.
};

class NameDatabaseToolTest : public NameDatabaseWriterTest,
                             public ::testing::WithParamInterface<ToolCase> {};

TEST_P(NameDatabaseToolTest, RejectsABadListAndKeepsTheOldDatabase) {
    const std::string Path = PathOf("tavrilo.db3");
    // A valid database is written first, so the test can show that the failing tool leaves its
    // bytes untouched.
    WriteNameDatabase({{"Black", "Onyx"}}, Path);
    const std::string Before = ReadAll(Path);
    const std::string Coats = PathOf("other-coats.txt");
    const std::string Good = PathOf("black.txt");
    const std::string Bad = PathOf("red.txt");
    std::ofstream(Coats, std::ios::binary) << GetParam().OtherCoats;
    std::ofstream(Good, std::ios::binary) << "Category: Black\nRaven\n";
    std::ofstream(Bad, std::ios::binary) << GetParam().Red;
    EXPECT_EQ(RunTool({Path, Coats, Good, Bad}),
              std::pair(1, "tavrilo-makedb: " + (GetParam().InOtherCoats ? Coats : Bad) +
                               GetParam().Error + "\n"));
    EXPECT_EQ(ReadAll(Path), Before);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NameDatabaseToolTest,
    ::testing::Values(
        ToolCase{"BadName", "Roan\n", "Category: Red\nCopper\nCopper \n",
                 ":3: name \"Copper \" has a space at its start or end", false},
        ToolCase{"OtherCoat", "# Coats\nRoan\n", "Category: Red\nCopper\nStrawberry Roan\n",
                 ":3: name \"Strawberry Roan\" holds the coat colour \"Roan\", which is none of "
                 "the categories",
                 false},
        ToolCase{"CategoryWordAsOtherCoat", "Roan\nWhite\n", "Category: Red\nCopper\n",
                 ":2: \"White\" is a word of a category", true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(NameDatabaseWriterTest, ToolNamesBothPlacesOfAVariant) {
    const std::string Path = PathOf("tavrilo.db3");
    const std::string Coats = PathOf("other-coats.txt");
    const std::string Black = PathOf("black.txt");
    const std::string Red = PathOf("red.txt");
    std::ofstream(Coats, std::ios::binary) << "Roan\n";
    std::ofstream(Black, std::ios::binary) << "Category: Black\n# Dark coats.\nRaven\nSooty\n";
    std::ofstream(Red, std::ios::binary) << "Category: Red\nCopper\nSoot\n";
    EXPECT_EQ(RunTool({Path, Coats, Black, Red}),
              std::pair(1, "tavrilo-makedb: " + Red + ":3: name \"Soot\" is a variant of " +
                               "\"Sooty\" (" + Black + ":4); keep one of the two\n"));
    // No database existed before, and the failing tool creates none.
    EXPECT_FALSE(std::filesystem::exists(Path));
}

TEST_F(NameDatabaseWriterTest, ToolRejectsACategoryOfTooFewNames) {
    const std::string Path = PathOf("tavrilo.db3");
    const std::string Coats = PathOf("other-coats.txt");
    const std::string Red = PathOf("red.txt");
    std::ofstream(Coats, std::ios::binary) << "Roan\n";
    std::ofstream(Red, std::ios::binary) << "Category: Red\nCopper\n";
    EXPECT_EQ(RunTool({Path, Coats, Red}),
              std::pair(1, "tavrilo-makedb: " + Red +
                               ": category Red holds 1 name; it must hold 10 to 150\n"));
    EXPECT_FALSE(std::filesystem::exists(Path));
}

} // namespace
