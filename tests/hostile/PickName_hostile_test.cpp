/*
 * Runs each case of the hostile table against PickName directly. The case's file is made in a
 * fresh temporary folder, another holder may take it, and the database is opened. One name is
 * drawn in every category, and each outcome is recorded as one letter and checked against the
 * case's pattern. The folder's bytes are recorded before anything opens the file and compared
 * again once every handle is gone.
 */
#include "HostileFiles.h"
#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"
#include "names/Names.h"
#include "support/TempDatabase.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class HostileFileTest : public TempFolderTest,
                        public ::testing::WithParamInterface<THostileCase> {};

// Opens the case's file, picks from every category and closes it again, checking each outcome
// against the table ('?' takes any), and that the folder holds the same bytes afterwards.
TEST_P(HostileFileTest, PicksFromEveryCategory) {
    const THostileCase& Case = GetParam();
    const std::filesystem::path File = Folder / NameDatabaseFileName;
    if (Case.Make) {
        Case.Make(File);
    }
    // Taken before anything opens the file; LeftAsItWas compares the folder against it at the end.
    const auto Before = FolderContents(Folder);
    std::string Actual;
    {
        TOtherHolders Others(File, Case.Lock);
        std::unique_ptr<TSqliteDatabase> Database;
        try {
            Database = std::make_unique<TSqliteDatabase>(File.string());
        } catch (const ESqliteException& Error) {
            EXPECT_NE(std::string(Error.what()).find(Case.Error), std::string::npos)
                << "Opening failed with: " << Error.what();
        }
        // An unset Opens accepts either outcome of the opening.
        if (Case.Opens) {
            EXPECT_EQ(Database != nullptr, *Case.Opens);
        }
        Others.OpeningDone();
        for (int Index = 0; Index < static_cast<int>(NameCategories.size()); ++Index) {
            SCOPED_TRACE(NameCategories[static_cast<std::size_t>(Index)].Label);
            // Called before every pick, as the window test calls it before every click.
            SeedDraws();
            try {
                const std::optional<std::string> Name = PickName(Database.get(), Index);
                Actual += Name ? 'N' : '-';
                if (Name && !Case.Names.empty()) {
                    EXPECT_NE(std::find(Case.Names.begin(), Case.Names.end(), *Name),
                              Case.Names.end())
                        << "Unexpected name: " << Name->substr(0, 100);
                }
            } catch (const ESqliteException& Error) {
                Actual += 'E';
                EXPECT_NE(std::string(Error.what()).find(Case.Error), std::string::npos)
                    << "The pick failed with: " << Error.what();
            } catch (const std::runtime_error&) {
                // No database: the opening failed.
                Actual += 'E';
                EXPECT_EQ(Database, nullptr);
            }
        }
    }
    // One letter per category: for Actual "NE-" and Picks "N?-", the size check passes and only
    // positions 0 and 2 are compared.
    ASSERT_EQ(Actual.size(), Case.Picks.size());
    for (std::size_t Index = 0; Index < Actual.size(); ++Index) {
        if (Case.Picks[Index] != '?') {
            EXPECT_EQ(Actual[Index], Case.Picks[Index])
                << "in " << NameCategories[Index].Label << ": picks " << Actual;
        }
    }
    EXPECT_TRUE(LeftAsItWas(Case, Before, Folder)) << "The folder's files changed";
}

// Each test is named after its case, so case names must be unique and hold only letters, digits
// and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Table, HostileFileTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& Info) { return Info.param.Name; });

} // namespace
