// The names shown earlier in a run, as the name's menu lists them: newest first, each once, at
// most EarlierNamesLimit, never the name shown now; and their text in a menu.
#include "form/EarlierNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TTexts = std::vector<std::string>;

// The earlier names after showing each of Shown in turn.
TTexts AfterShowing(const TTexts& Shown) {
    TEarlierNames Names;
    for (const std::string& Name : Shown) {
        Names.Show(Name);
    }
    EXPECT_EQ(Names.Shown(), Shown.empty() ? std::string() : Shown.back());
    return Names.Earlier();
}

struct TShowCase {
    const char* Name;
    TTexts Shown;
    TTexts Earlier;
};

void PrintTo(const TShowCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class EarlierNamesTest : public ::testing::TestWithParam<TShowCase> {};

const TTexts Eleven{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11"};

} // namespace

TEST(EarlierNamesLimitTest, IsTen) {
    EXPECT_EQ(EarlierNamesLimit, 10U);
}

TEST_P(EarlierNamesTest, ListsTheNamesShownBeforeTheOneShownNow) {
    EXPECT_EQ(AfterShowing(GetParam().Shown), GetParam().Earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlierNamesTest,
    ::testing::Values(
        TShowCase{"NoneBeforeTheFirstName", {}, {}},
        TShowCase{"NoneWithTheFirstName", {"Ruby"}, {}},
        TShowCase{"NewestFirst", {"Ash", "Blaze", "Cocoa", "Daisy"}, {"Cocoa", "Blaze", "Ash"}},
        // Eleven names: ten earlier ones, all listed; twelve: the oldest goes.
        TShowCase{"TenAfterEleven",
                  Eleven,
                  {"N10", "N9", "N8", "N7", "N6", "N5", "N4", "N3", "N2", "N1"}},
        TShowCase{"TenAtMost",
                  {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11", "N12"},
                  {"N11", "N10", "N9", "N8", "N7", "N6", "N5", "N4", "N3", "N2"}},
        // A name that comes again moves up to the top once it is replaced.
        TShowCase{"NameShownAgainMovesUp", {"Ash", "Blaze", "Ash", "Cocoa"}, {"Ash", "Blaze"}},
        TShowCase{"NameShownNowIsNotListed", {"Ash", "Blaze", "Ash"}, {"Blaze"}},
        TShowCase{"SameNameTwiceInARowIsListedOnce", {"Ash", "Blaze", "Blaze", "Blaze"}, {"Ash"}},
        // A name shown again while ten are listed leaves the list without dropping the oldest.
        TShowCase{"NameShownAgainFromAFullListKeepsTheOldest",
                  {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11", "N5"},
                  {"N11", "N10", "N9", "N8", "N7", "N6", "N4", "N3", "N2", "N1"}},
        // A name whose value is missing shows as nothing, and nothing is listed for it.
        TShowCase{"EmptyNameIsNeverListed", {"Ash", "", "Blaze"}, {"Ash"}}),
    [](const ::testing::TestParamInfo<TShowCase>& Info) { return Info.param.Name; });

TEST(MenuEntryTextTest, ShowsTheNameAsItIs) {
    EXPECT_EQ(MenuEntryText("Ruby"), "Ruby");
    EXPECT_EQ(MenuEntryText("Salt & Pepper"), "Salt && Pepper");
    EXPECT_EQ(MenuEntryText("&&"), "&&&&");
    EXPECT_EQ(MenuEntryText("Tab\tName"), "Tab Name");
    EXPECT_EQ(MenuEntryText("Żubr Ærø"), "Żubr Ærø");
    EXPECT_EQ(MenuEntryText(""), "");
}
