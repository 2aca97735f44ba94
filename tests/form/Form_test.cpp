// What both windows do, whatever toolkit draws them: their texts, and what their handlers ask
// of the controls and the message box when the name database is opened, a name generated and
// the link clicked.
#include "db/SqliteDatabase.h"
#include "form/Form.h"
#include "form/FormHandlers.h"
#include "form/Look.h"
#include "names/Names.h"
#include "support/RecordingView.h"
#include "support/TempDatabase.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using TTexts = std::vector<std::string>;

const std::string GenerateFailed(GenerateFailedMessage);

class FormTest : public CurrentFolderTest {
protected:
    // Writes Sql as the name database in the current folder and opens it as the window does.
    void Open(const std::string& Sql) {
        RunSql(NameDatabaseFileName, Sql);
        Database = OpenNameDatabase(View);
        ASSERT_NE(Database, nullptr);
        ASSERT_TRUE(View.Messages.empty());
    }

    // Writes and opens a name database of the rows Values, each a category word and a name:
    // "('Black', 'Midnight'), ('Red', 'Ruby')".
    void OpenRows(const std::string& Values) {
        Open("CREATE TABLE horse_name (id INTEGER PRIMARY KEY, horse_color TEXT, name TEXT);"
             "INSERT INTO horse_name (horse_color, name) VALUES " +
             Values + ";");
    }

    // Selects Category in the list and clicks Generate.
    void Generate(int Category) {
        View.Category = Category;
        Handlers.GenerateClick(Database.get());
    }

    TRecordingView View;
    TFormHandlers Handlers{View};
    std::unique_ptr<TSqliteDatabase> Database;
};

// A name filed as Black and one as Red.
constexpr const char* TwoCategories = "('Black', 'Midnight'), ('Red', 'Ruby')";

} // namespace

// The texts stand exactly as the program shows them; every other test takes them from here.
TEST(FormTextTest, TextsAreTheProgramsOwn) {
    EXPECT_EQ(ApplicationTitle, "Tavrilo");
    EXPECT_EQ(NameCaption, "Your Horse Name is:");
    EXPECT_EQ(CategoryCaption, "My Horse is:");
    EXPECT_EQ(GenerateButtonText, "Generate Horse Name!");
    EXPECT_EQ(CloseButtonText, "Close");
    EXPECT_EQ(OpenFailedMessage, "Database Error. Can not open database.");
    EXPECT_EQ(GenerateFailedMessage, "Database error. Can not find data in the database.");
    EXPECT_EQ(LinkFailedMessage, "Link Error");
    EXPECT_EQ(WindowCaption(), "Tavrilo - " TAVRILO_WEB_ADDRESS);
}

// The window's fonts and colours as both windows show them; the layout suites take them from
// here.
TEST(FormLookTest, FontsAndColoursAreTheWindowsOwn) {
    EXPECT_STREQ(DefaultFamily, "MS Sans Serif");
    EXPECT_EQ(DefaultPixelSize, 11);
    EXPECT_STREQ(NameFamily, "Arial Black");
    EXPECT_STREQ(NameStandInFamily, "Lato");
    EXPECT_EQ(NamePixelSize, 20);
    EXPECT_EQ(LinkPixelSize, 13);
    EXPECT_EQ((std::array{NameColour.Red, NameColour.Green, NameColour.Blue}),
              (std::array{255, 0, 0}));
    EXPECT_EQ((std::array{LinkColour.Red, LinkColour.Green, LinkColour.Blue}),
              (std::array{0, 0, 255}));
}

TEST_F(FormTest, GenerateShowsOneNameOfTheSelectedCategoryEachClick) {
    OpenRows(TwoCategories);

    Generate(9); // Red
    Generate(2); // Black
    Generate(9);

    EXPECT_EQ(View.Names, (TTexts{"Ruby", "Midnight", "Ruby"}));
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(FormTest, CategoryWithoutNamesShowsNothing) {
    OpenRows(TwoCategories);

    Generate(5); // Female: no names.
    Generate(9);
    Generate(5);

    EXPECT_EQ(View.Names, TTexts{"Ruby"});
    EXPECT_TRUE(View.Messages.empty());
    // Nor does it add to the earlier names.
    EXPECT_TRUE(Handlers.EarlierNames().empty());
}

TEST_F(FormTest, GenerateListsTheNamesShownBefore) {
    OpenRows(TwoCategories);

    Generate(9);
    Generate(2);

    EXPECT_EQ(Handlers.EarlierNames(), TTexts{"Ruby"});
}

TEST_F(FormTest, ChoosingAnEarlierNameShowsItAgainAndListsTheOneItReplaces) {
    OpenRows("('Black', 'Midnight'), ('Red', 'Ruby'), ('Gray', 'Ash')");
    Generate(9); // Ruby
    Generate(2); // Midnight
    Generate(6); // Ash
    View.Names.clear();

    Handlers.EarlierNameChoose(1); // Ruby

    EXPECT_EQ(View.Names, TTexts{"Ruby"});
    EXPECT_EQ(Handlers.EarlierNames(), (TTexts{"Ash", "Midnight"}));

    // The name it replaced, chosen in its turn.
    Handlers.EarlierNameChoose(0);

    EXPECT_EQ(View.Names, (TTexts{"Ruby", "Ash"}));
    EXPECT_EQ(Handlers.EarlierNames(), (TTexts{"Ruby", "Midnight"}));
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(FormTest, ChoosingAnEarlierNameChangesNoRound) {
    OpenRows("('Gray', 'Ash'), ('Gray', 'Flint'), ('Gray', 'Slate')");
    Generate(6);
    Generate(6);
    Handlers.EarlierNameChoose(0); // The first name, again.

    // The round's third name, which neither click showed.
    Generate(6);

    ASSERT_EQ(View.Names.size(), 4U);
    EXPECT_EQ(View.Names[2], View.Names[0]);
    EXPECT_EQ(std::set<std::string>({View.Names[0], View.Names[1], View.Names[3]}),
              (std::set<std::string>{"Ash", "Flint", "Slate"}));
}

TEST_F(FormTest, ChoosingBeyondTheEarlierNamesChangesNothing) {
    OpenRows(TwoCategories);
    Handlers.EarlierNameChoose(0);
    Generate(9);
    Generate(2);

    Handlers.EarlierNameChoose(1);

    EXPECT_EQ(View.Names, (TTexts{"Ruby", "Midnight"}));
    EXPECT_EQ(Handlers.EarlierNames(), TTexts{"Ruby"});
}

TEST_F(FormTest, NullNameShowsAnEmptyName) {
    Open("CREATE TABLE horse_name (id INTEGER, horse_color TEXT, name TEXT);"
         "INSERT INTO horse_name VALUES (1, 'Gray', NULL);");

    Generate(6);

    EXPECT_EQ(View.Names, TTexts{""});
}

TEST_F(FormTest, EveryClickWithoutADatabaseShowsTheGenerateMessage) {
    Generate(0);
    Generate(3);

    EXPECT_EQ(View.Messages, (TTexts{GenerateFailed, GenerateFailed}));
    EXPECT_TRUE(View.Names.empty());
}

TEST_F(FormTest, QueryThatCannotBePreparedShowsTheGenerateMessage) {
    // The table is there, its category column is not: only the categories' queries fail.
    Open("CREATE TABLE horse_name (id INTEGER, colour TEXT, name TEXT);"
         "INSERT INTO horse_name VALUES (1, 'Black', 'Midnight');");

    Generate(2);
    Generate(0);

    EXPECT_EQ(View.Messages, TTexts{GenerateFailed});
    EXPECT_EQ(View.Names, TTexts{"Midnight"});
}

TEST_F(FormTest, LinkAsksTheDesktopForTheWebAddress) {
    Handlers.LinkClick();

    EXPECT_EQ(View.Addresses, TTexts{TAVRILO_WEB_ADDRESS});
    EXPECT_TRUE(View.Messages.empty());
}

TEST_F(FormTest, LinkThatTheDesktopCannotOpenShowsTheLinkMessage) {
    View.OpenFails = true;

    Handlers.LinkClick();
    Handlers.LinkClick();

    EXPECT_EQ(View.Addresses.size(), 2U);
    EXPECT_EQ(View.Messages,
              (TTexts{std::string(LinkFailedMessage), std::string(LinkFailedMessage)}));
}
