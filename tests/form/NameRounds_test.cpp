// Each category's names in rounds: every name once, in a random order, before any comes again;
// never the name on screen while the category holds another; each category's round its own;
// bounded in names and bytes; and read anew from the file at the start of each round. The
// assertions hold whatever order the rounds come in.
#include "db/SqliteDatabase.h"
#include "form/NameRounds.h"
#include "support/TempDatabase.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TNames = std::vector<std::string>;

constexpr int Black = 2;
constexpr int Red = 9;

class NameRoundsTest : public TempFolderTest {
protected:
    // Writes a name database whose Black category holds Names, one row each, and opens it.
    void Open(const TNames& Names) {
        Write(Names);
        Database = std::make_unique<TSqliteDatabase>(Path);
    }

    // Writes the file anew, with Names under Black and RedNames under Red.
    void Write(const TNames& Names, const TNames& RedNames = {}) {
        std::string Sql = "DROP TABLE IF EXISTS horse_name;"
                          "CREATE TABLE horse_name (id INTEGER PRIMARY KEY, horse_color TEXT, "
                          "name TEXT);";
        for (const auto& [Word, List] : {std::pair{"Black", &Names}, std::pair{"Red", &RedNames}}) {
            for (const std::string& Name : *List) {
                Sql += "INSERT INTO horse_name (horse_color, name) VALUES ('" + std::string(Word) +
                       "', '" + Name + "');";
            }
        }
        RunSql(Path, Sql);
    }

    // A click on Generate in Category: the name it shows, which is then on screen.
    std::optional<std::string> Click(int Category) {
        std::optional<std::string> Name = Rounds.Next(Database.get(), Category, OnScreen);
        if (Name) {
            OnScreen = *Name;
        }
        return Name;
    }

    // Count clicks in Category, each of which must show a name.
    TNames Clicks(int Category, int Count) {
        TNames Names;
        for (int Click = 0; Click < Count; ++Click) {
            const std::optional<std::string> Name = this->Click(Category);
            EXPECT_TRUE(Name.has_value());
            Names.push_back(Name.value_or(""));
        }
        return Names;
    }

    const std::string Path = PathOf("tavrilo.db3");
    std::unique_ptr<TSqliteDatabase> Database;
    TNameRounds Rounds;
    std::string OnScreen;
};

TNames Sorted(TNames Names) {
    std::ranges::sort(Names);
    return Names;
}

TNames Distinct(TNames Names) {
    Names = Sorted(std::move(Names));
    Names.erase(std::unique(Names.begin(), Names.end()), Names.end());
    return Names;
}

TNames Numbered(const std::string& Stem, int Count) {
    TNames Names;
    for (int Number = 1; Number <= Count; ++Number) {
        Names.push_back(Stem + std::to_string(Number));
    }
    return Names;
}

struct TRoundCase {
    const char* Label;
    // The rows of the category, duplicates among them.
    TNames Rows;
    int RoundCount;
};

void PrintTo(const TRoundCase& Case, std::ostream* Stream) {
    *Stream << Case.Label;
}

class NameRoundsTableTest : public NameRoundsTest,
                            public ::testing::WithParamInterface<TRoundCase> {};

TEST_P(NameRoundsTableTest, EachRoundShowsEveryNameOnceAndNoClickRepeatsTheLast) {
    const TRoundCase& Case = GetParam();
    const TNames Names = Distinct(Case.Rows);
    Open(Case.Rows);
    const TNames Shown = Clicks(Black, Case.RoundCount * static_cast<int>(Names.size()));

    for (int Round = 0; Round < Case.RoundCount; ++Round) {
        const auto Start = Shown.begin() + Round * static_cast<std::ptrdiff_t>(Names.size());
        EXPECT_EQ(Sorted({Start, Start + static_cast<std::ptrdiff_t>(Names.size())}), Names)
            << "round " << Round + 1;
    }
    if (Names.size() > 1) {
        EXPECT_EQ(std::ranges::adjacent_find(Shown), Shown.end()) << "a name came twice in a row";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameRoundsTableTest,
    ::testing::Values(TRoundCase{"OneName", {"Onyx"}, 3},
                      TRoundCase{"TwoNames", {"Onyx", "Raven"}, 6},
                      TRoundCase{"TwelveNames", Numbered("Jet ", 12), 3},
                      TRoundCase{
                          "DuplicateRows", {"Onyx", "Raven", "Onyx", "Onyx", "Raven", "Ink"}, 4},
                      TRoundCase{"EveryRowTheSameName", {"Onyx", "Onyx", "Onyx"}, 2}),
    [](const auto& Info) { return std::string(Info.param.Label); });

TEST_F(NameRoundsTest, CategoryWithoutNamesGivesNoName) {
    Open({"Onyx"});

    EXPECT_EQ(Click(Red), std::nullopt);
    EXPECT_EQ(Click(Black), "Onyx");
    EXPECT_EQ(Click(Red), std::nullopt);
}

TEST_F(NameRoundsTest, EachCategoryKeepsItsOwnRound) {
    const TNames BlackNames = Numbered("Jet ", 4);
    const TNames RedNames = Numbered("Ruby ", 4);
    Write(BlackNames, RedNames);
    Database = std::make_unique<TSqliteDatabase>(Path);

    // Two rounds of each, the clicks taking turns between the two categories.
    TNames FromBlack;
    TNames FromRed;
    for (int Click = 0; Click < 8; ++Click) {
        FromBlack.push_back(Clicks(Black, 1).front());
        FromRed.push_back(Clicks(Red, 1).front());
    }

    for (const auto& [Drawn, Names] :
         {std::pair{FromBlack, BlackNames}, std::pair{FromRed, RedNames}}) {
        EXPECT_EQ(Sorted({Drawn.begin(), Drawn.begin() + 4}), Names);
        EXPECT_EQ(Sorted({Drawn.begin() + 4, Drawn.end()}), Names);
    }
}

TEST_F(NameRoundsTest, NameOnScreenIsNeverDrawnWhileTheCategoryHoldsAnother) {
    Open({"Onyx", "Raven", "Ink"});
    // The name on screen may come from elsewhere: another category, or the name's menu.
    for (const std::string& Elsewhere : TNames{"Onyx", "Raven", "Ink", "Onyx", "Onyx", "Ink"}) {
        for (int Click = 0; Click < 4; ++Click) {
            const std::optional<std::string> Name = Rounds.Next(Database.get(), Black, Elsewhere);
            ASSERT_TRUE(Name.has_value());
            EXPECT_NE(*Name, Elsewhere);
        }
    }
}

TEST_F(NameRoundsTest, FileChangedDuringARoundIsSeenByTheNext) {
    Open({"Onyx", "Raven"});
    const std::string First = Clicks(Black, 1).front();

    Write({"Ink", "Jet", "Sable"});
    const std::string Second = Clicks(Black, 1).front();
    const TNames NextRound = Clicks(Black, 3);

    EXPECT_EQ(Sorted({First, Second}), (TNames{"Onyx", "Raven"}));
    EXPECT_EQ(Sorted(NextRound), (TNames{"Ink", "Jet", "Sable"}));
}

TEST_F(NameRoundsTest, FailingReadShowsNothingAndTheNextClickReadsAgain) {
    Open({"Onyx"});
    RunSql(Path, "DROP TABLE horse_name;");

    EXPECT_THROW(Click(Black), std::exception);

    Write({"Raven"});
    EXPECT_EQ(Click(Black), "Raven");
}

TEST_F(NameRoundsTest, WithoutADatabaseEveryClickFails) {
    EXPECT_THROW(Click(Black), std::runtime_error);
    EXPECT_THROW(Click(0), std::runtime_error);
}

TEST(RoundQueryTest, IsTheCategorysOwnQueryDrawingARoundOfRows) {
    EXPECT_EQ(RoundQuery(0), "SELECT * FROM horse_name ORDER BY RANDOM () LIMIT 1000");
    EXPECT_EQ(RoundQuery(8), "SELECT * FROM horse_name WHERE horse_color LIKE 'palomino' "
                             "ORDER BY RANDOM () LIMIT 1000");
    EXPECT_THROW(RoundQuery(10), std::out_of_range);
}

class ReadRoundTest : public NameRoundsTest {};

TEST_F(ReadRoundTest, LargerCategoryGivesRoundLimitNamesOfIt) {
    const TNames Names = Numbered("Jet ", 1500);
    Open(Names);

    const TNames Round = ReadRound(Database.get(), Black);

    EXPECT_EQ(RoundNamesLimit, 1000U);
    ASSERT_EQ(Round.size(), RoundNamesLimit);
    EXPECT_EQ(Distinct(Round).size(), Round.size());
    EXPECT_TRUE(std::ranges::includes(Sorted(Names), Sorted(Round)));
}

struct TBytesCase {
    const char* Label;
    std::size_t NameBytes;
    int Rows;
    std::size_t Expected;
};

void PrintTo(const TBytesCase& Case, std::ostream* Stream) {
    *Stream << Case.Label;
}

class ReadRoundBytesTest : public NameRoundsTest,
                           public ::testing::WithParamInterface<TBytesCase> {};

TEST_P(ReadRoundBytesTest, HoldsNamesUpToTheByteLimit) {
    const TBytesCase& Case = GetParam();
    // Names of NameBytes bytes, each its own: a digit, then one letter repeated.
    TNames Names;
    for (int Row = 0; Row < Case.Rows; ++Row) {
        Names.push_back(std::to_string(Row) + std::string(Case.NameBytes - 1, 'M'));
    }
    Open(Names);

    const TNames Round = ReadRound(Database.get(), Black);

    EXPECT_EQ(Round.size(), Case.Expected);
    for (const std::string& Name : Round) {
        EXPECT_EQ(Name.size(), Case.NameBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReadRoundBytesTest,
                         ::testing::Values(
                             // Four quarters fill the limit exactly.
                             TBytesCase{"QuarterMebibyteNames", RoundBytesLimit / 4, 8, 4},
                             TBytesCase{"JustOverAQuarter", RoundBytesLimit / 4 + 1, 8, 3},
                             // A name longer than the limit is still a round of its own.
                             TBytesCase{"TwoMebibyteNames", 2 * RoundBytesLimit, 3, 1}),
                         [](const auto& Info) { return std::string(Info.param.Label); });

TEST_F(ReadRoundTest, NullNameIsAnEmptyName) {
    Open({});
    RunSql(Path,
           "INSERT INTO horse_name (horse_color, name) VALUES ('Black', NULL), ('Black', '');");

    EXPECT_EQ(ReadRound(Database.get(), Black), TNames{""});
}

} // namespace
