// The table of hostile name databases through the behaviour both windows share: each file
// stands as tavrilo.db3 in the current folder while the window's creation opens it, Generate is
// clicked in every category, and the window's destruction closes it again.
#include "HostileFiles.h"
#include "db/SqliteDatabase.h"
#include "form/Form.h"
#include "form/FormHandlers.h"
#include "names/Names.h"
#include "support/RecordingView.h"
#include "support/TempDatabase.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class HostileFormTest : public CurrentFolderTest,
                        public ::testing::WithParamInterface<THostileCase> {};

using TTexts = std::vector<std::string>;

// The opening message comes only when the opening fails, as the table says; each 'E' shows the
// Generate message and no name, each '-' shows nothing, each 'N' shows one name of the case,
// each '?' one of the three.
// Afterwards the folder holds what it held.
TEST_P(HostileFormTest, GenerateInEveryCategory) {
    const THostileCase& Case = GetParam();
    const std::filesystem::path File = Folder / NameDatabaseFileName;
    if (Case.Make) {
        Case.Make(File);
    }
    const auto Before = FolderContents(Folder);
    {
        TOtherHolders Others(File, Case.Lock);
        TRecordingView View;
        std::unique_ptr<TSqliteDatabase> Database = OpenNameDatabase(View);
        const bool Opened = Database != nullptr;
        EXPECT_EQ(View.Messages, Opened ? TTexts() : TTexts{std::string(OpenFailedMessage)});
        if (Case.Opens) {
            EXPECT_EQ(Opened, *Case.Opens);
        }
        Others.OpeningDone();
        for (int Index = 0; Index < static_cast<int>(NameCategories.size()); ++Index) {
            SCOPED_TRACE(NameCategories[static_cast<std::size_t>(Index)].Label);
            View.Category = Index;
            View.Names.clear();
            View.Messages.clear();
            SeedDraws();

            TFormHandlers Handlers(View);
            Handlers.GenerateClick(Database.get());

            const char Outcome = Case.Picks.at(static_cast<std::size_t>(Index));
            if (Outcome == '?') {
                // One name, or no name with the Generate message or with nothing.
                const bool Named = View.Names.size() == 1 && View.Messages.empty();
                const bool Failed = View.Names.empty() &&
                                    (View.Messages.empty() ||
                                     View.Messages == TTexts{std::string(GenerateFailedMessage)});
                EXPECT_TRUE(Named || Failed)
                    << View.Names.size() << " names, " << View.Messages.size() << " messages";
                continue;
            }
            EXPECT_EQ(View.Messages,
                      Outcome == 'E' ? TTexts{std::string(GenerateFailedMessage)} : TTexts());
            ASSERT_EQ(View.Names.size(), Outcome == 'N' ? 1U : 0U);
            if (Outcome == 'N' && !Case.Names.empty()) {
                const std::string& Name = View.Names.front();
                EXPECT_NE(std::find(Case.Names.begin(), Case.Names.end(), Name), Case.Names.end())
                    << "Unexpected name: " << Name.substr(0, 100);
            }
        }
    }
    EXPECT_TRUE(LeftAsItWas(Case, Before, Folder)) << "The folder's files changed";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFormTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& Info) { return Info.param.Name; });

} // namespace
