/*
 * Tests three things. CheckNameRules applies its rules across all lists read by ReadNameLists,
 * CheckListSizes sets size bounds per category, and ReadOtherCoats reads the coat words that no
 * name may hold. Lists are written into the fixture's temporary folder with WriteList, read with
 * ReadNameLists, and handed to a checker inside MessageOf, which turns an ENameListError into its
 * message. Variants and sound-alikes are paired across files of different categories, while word
 * shares and sizes are counted per category over every file that names it. Each rejection gives
 * the later name's path and line, and for a pair also the earlier one's.
 */
#include "namedb/NameRules.h"
#include "support/TempDatabase.h"

#include <fstream>

namespace {

// Twenty one-word names, no two of them variants of each other, to fill a list up.
constexpr std::array<const char*, 20> Fillers = {
    "Onyx", "Raven", "Jet",  "Coal",  "Soot",  "Ink",   "Sable", "Ebony", "Crow", "Rook",
    "Tar",  "Nero",  "Noir", "Pitch", "Shade", "Slate", "Flint", "Smoke", "Mist", "Ember"};

class NameRulesTest : public TempFolderTest {
protected:
    // Writes the list File of Category with Names, one to a line after the first line.
    std::string WriteList(const std::string& File, const std::string& Category,
                          const std::vector<std::string>& Names) const {
        const std::string Path = PathOf(File);
        // Binary mode keeps "\n" as written. The stream closes when Output is destroyed at the
        // function's end, so the file is complete before the caller reads it.
        std::ofstream Output(Path, std::ios::binary);
        Output << "Category: " << Category << "\n";
        for (const std::string& Name : Names) {
            Output << Name << "\n";
        }
        return Path;
    }

    // The message Check throws, or "" when it throws nothing.
    template <class TCheck> static std::string MessageOf(const TCheck& Check) {
        try {
            Check();
        } catch (const ENameListError& Error) {
            return Error.what();
        }
        return "";
    }

    // The message CheckNameRules throws for the lists Files and the coat words OtherCoats, or
    // "" when it throws nothing.
    static std::string Rejection(const std::vector<std::filesystem::path>& Files,
                                 const std::vector<std::string>& OtherCoats = {"Roan"}) {
        // The lists go through ReadNameLists first, so a layout or spelling fault would also
        // surface here as a rejection. The coat words default to just "Roan".
        return MessageOf([&] { CheckNameRules(ReadNameLists(Files), OtherCoats); });
    }

    // The message CheckListSizes throws for the lists Files, or "" when it throws nothing.
    static std::string SizeRejection(const std::vector<std::filesystem::path>& Files) {
        // Only CheckListSizes runs here, so ManyNames can share the first word "Horse" and differ
        // by single letters without meeting the word-share or sound-alike rules.
        return MessageOf([&] { CheckListSizes(ReadNameLists(Files)); });
    }

    // Count names, no two alike: "Horse aa", "Horse ab", and on from the one at First.
    static std::vector<std::string> ManyNames(int Count, int First = 0) {
        std::vector<std::string> Names;
        for (int Index = First; Index < First + Count; ++Index) {
            // Index / 26 and Index % 26 pick two letters: 27 gives "Horse bb", and 199, the last
            // of 200, gives "Horse hr". Names stay distinct and within a to z up to index 675.
            Names.push_back(std::string("Horse ") + static_cast<char>('a' + Index / 26) +
                            static_cast<char>('a' + Index % 26));
        }
        return Names;
    }

    // Names, then the first Count fillers.
    static std::vector<std::string> FilledUp(std::vector<std::string> Names, std::size_t Count) {
        // Count may be at most Fillers.size(), 20, since fillers are taken from the front.
        Names.insert(Names.end(), Fillers.begin(), Fillers.begin() + Count);
        return Names;
    }
};

// Two names placed in different categories. Variants says whether CheckNameRules must refuse the
// second as a variant of the first.
struct VariantCase {
    const char* First;
    const char* Second;
    bool Variants;
};

class NameVariantTest : public NameRulesTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(NameVariantTest, FoldsCaseAccentsSpacingAndOneEnding) {
    // The two names in two categories: the rule spans the whole database.
    const std::string Black = WriteList("black.txt", "Black", {GetParam().First});
    const std::string Red = WriteList("red.txt", "Red", {GetParam().Second});
    // The name read later, Second in red.txt, is the one reported, with the earlier name's file
    // and line in parentheses.
    const std::string Expected =
        GetParam().Variants ? Red + ":2: name \"" + GetParam().Second + "\" is a variant of \"" +
                                  GetParam().First + "\" (" + Black + ":2); keep one of the two"
                            : "";
    EXPECT_EQ(Rejection({Black, Red}), Expected);
}

// Folding ignores case, spaces and apostrophes, so "Man o' War" meets "Man O War". The cases show
// which endings are taken off. "Dottie" meets "Dot" but "Dotties" does not, and endings such as
// "-by", "-light" or "-ella" keep names apart.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NameVariantTest,
    ::testing::Values(
        // The same name, folded.
        VariantCase{"Shadow", "Shadow", true}, VariantCase{"Shadow", "SHADOW", true},
        VariantCase{"Black Jack", "Blackjack", true}, VariantCase{"Lady Bird", "Ladybird", true},
        VariantCase{"Frou Frou", "Froufrou", true}, VariantCase{"Man o' War", "Man O War", true},
        // A plural or diminutive ending on one side or both.
        VariantCase{"Dot", "Dots", true}, VariantCase{"Dot", "Dottie", true},
        VariantCase{"Dotty", "Dottie", true}, VariantCase{"Spots", "Spotty", true},
        VariantCase{"Fog", "Foggy", true}, VariantCase{"Ash", "Ashes", true},
        VariantCase{"Fox", "Foxes", true}, VariantCase{"Smoke", "Smoky", true},
        VariantCase{"Rose", "Rosie", true}, VariantCase{"Snowflake", "Snow Flakes", true},
        // Endings taken off only as the rules say.
        VariantCase{"Dun", "Dunes", false}, VariantCase{"Ash", "Ashby", false},
        VariantCase{"Jo", "Jodie", false}, VariantCase{"Bo", "Bose", false},
        VariantCase{"Star", "Starlight", false}, VariantCase{"Dot", "Dotties", false},
        VariantCase{"Cinder", "Cinderella", false}, VariantCase{"Ladybird", "Ladybug", false}),
    [](const auto& Info) { return "Case" + std::to_string(Info.index); });

// Two names placed in different categories. Alike says whether the second must be refused as
// sounding like the first.
struct SoundAlikeCase {
    const char* First;
    const char* Second;
    bool Alike;
};

class SoundAlikeTest : public NameRulesTest,
                       public ::testing::WithParamInterface<SoundAlikeCase> {};

TEST_P(SoundAlikeTest, RefusesNamesOneLetterApartThatSoundAlike) {
    // The two names in two categories: the rule spans the whole database.
    const std::string Red = WriteList("red.txt", "Red", {GetParam().First});
    const std::string Female = WriteList("female.txt", "Female", {GetParam().Second});
    // As with variants, the name in the later file is reported, with the earlier one's place in
    // parentheses.
    const std::string Expected = GetParam().Alike
                                     ? Female + ":2: name \"" + GetParam().Second +
                                           "\" sounds like \"" + GetParam().First + "\" (" + Red +
                                           ":2), one letter apart; keep one of the two"
                                     : "";
    EXPECT_EQ(Rejection({Red, Female}), Expected);
}

// By these cases, a one-letter difference counts only for a vowel anywhere, the first or last
// letter, or a doubled consonant. A consonant changed or added inside both names ("Rover" and
// "Roger") does not count. Neither does any pair two or more letters apart, such as "Fern" and
// "Fawn".
INSTANTIATE_TEST_SUITE_P(
    Pairs, SoundAlikeTest,
    ::testing::Values(
        // A vowel changed, anywhere.
        SoundAlikeCase{"Amber", "Ember", true}, SoundAlikeCase{"Gray", "Grey", true},
        SoundAlikeCase{"Rosa", "Rose", true},
        // The first or the last letter changed, put in or taken out.
        SoundAlikeCase{"Sherry", "Cherry", true}, SoundAlikeCase{"Holly", "Polly", true},
        SoundAlikeCase{"Clove", "Clover", true}, SoundAlikeCase{"Onyx", "Nyx", true},
        SoundAlikeCase{"Jo", "Joy", true}, SoundAlikeCase{"Bea", "Bear", true},
        // Letter case, spaces and apostrophes left out.
        SoundAlikeCase{"AMBER", "ember", true}, SoundAlikeCase{"Yin Yang", "Yinyan", true},
        // A doubled consonant undoubled, and an s after s that no ending rule takes off.
        SoundAlikeCase{"Bella", "Bela", true}, SoundAlikeCase{"Mos", "Moss", true},
        // A consonant inside both names, changed for another or put in between two others.
        SoundAlikeCase{"Magpie", "Maggie", false}, SoundAlikeCase{"Coal", "Coral", false},
        SoundAlikeCase{"Rover", "Roger", false},
        // More than one letter apart.
        SoundAlikeCase{"Poppy", "Poppet", false}, SoundAlikeCase{"Lucy", "Lulu", false},
        SoundAlikeCase{"Fern", "Fawn", false}),
    [](const auto& Info) { return "Case" + std::to_string(Info.index); });

// A Black list of Names padded with fillers to Size names. Reason need only appear somewhere in
// the message, which must start with the path and Line.
struct WordShareCase {
    const char* Name;
    std::vector<std::string> Names; // Filled up to Size with fillers.
    std::size_t Size;
    int Line; // Of the name at fault, 0 when the list passes.
    const char* Reason;
};

class WordShareTest : public NameRulesTest, public ::testing::WithParamInterface<WordShareCase> {};

TEST_P(WordShareTest, AtMostATenthShareAFirstOrLastWord) {
    const auto& Case = GetParam();
    // Case.Size - Case.Names.size() is the number of fillers needed, so Size must be at least the
    // count of given names and at most 20 more.
    const std::string Black =
        WriteList("black.txt", "Black", FilledUp(Case.Names, Case.Size - Case.Names.size()));
    const std::string Message = Rejection({Black});
    if (Case.Line == 0) {
        EXPECT_EQ(Message, "");
    } else {
        EXPECT_TRUE(Message.starts_with(Black + ":" + std::to_string(Case.Line) + ": ")) << Message;
        EXPECT_NE(Message.find(Case.Reason), std::string::npos) << Message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shares, WordShareTest,
    ::testing::Values(
        WordShareCase{"OneInTen", {"Black Cat"}, 10, 0, ""},
        WordShareCase{"OneInThree", {"Black Cat"}, 3, 0, ""},
        WordShareCase{"TwoInThree", {"Black Cat", "Black Rose"}, 3, 3, "at most 10 % (1)"},
        WordShareCase{"TwoInTwenty", {"Black Cat", "Black Rose"}, 20, 0, ""},
        WordShareCase{"TwoFirstWordsInTen",
                      {"Black Cat", "Night Owl", "Black Rose"},
                      10,
                      4,
                      "name \"Black Rose\" makes 2 of the 10 names of Black that start with the "
                      "word \"black\"; at most 10 % (1) may"},
        WordShareCase{"TwoLastWordsInTen",
                      {"Dark Star", "Night Owl", "Jet Star"},
                      10,
                      4,
                      "that end with the word \"star\""},
        WordShareCase{"FoldedWords", {"Cafe Noir", "CAFE Society"}, 10, 3, "word \"cafe\""},
        WordShareCase{
            "ApostrophesLeftOut", {"Raven's Wing", "Ravens Nest"}, 10, 3, "word \"ravens\""},
        WordShareCase{"OneWordNamesDoNotCount", {"Midnight", "Midnight Oil"}, 10, 0, ""},
        WordShareCase{
            "OneWordInTheMiddleOnly", {"After Midnight Oil", "Past Midnight Sun"}, 10, 0, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Black holds "Black Cat" and nine fillers, ten names allowing one shared first word, so "Black
// Rose" in Female does not count against it.
TEST_F(NameRulesTest, SharesCountByCategory) {
    const std::string Black = WriteList("black.txt", "Black", FilledUp({"Black Cat"}, 9));
    const std::string Female = WriteList("female.txt", "Female", {"Black Rose", "Bella"});
    const std::string MoreBlack = WriteList("more-black.txt", "Black", {"Black Opal"});
    EXPECT_EQ(Rejection({Black, Female}), "");
    // Eleven names of Black in two files: two may not share a first word.
    EXPECT_TRUE(Rejection({Black, MoreBlack}).starts_with(MoreBlack + ":2: "));
}

// A list of Count ManyNames entries in Category. Accepted says whether CheckListSizes must let it
// pass.
struct SizeCase {
    const char* Category;
    int Count;
    bool Accepted;
};

class ListSizeTest : public NameRulesTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ListSizeTest, CoatsHoldTenToAHundredAndFiftyNamesAndMaresAHundred) {
    const SizeCase& Case = GetParam();
    const std::string List = WriteList("list.txt", Case.Category, ManyNames(Case.Count));
    // The test expects Female to have only a lower bound and any other category to be held to 10
    // to 150.
    const std::string Bounds =
        std::string(Case.Category) == "Female" ? "at least 100" : "10 to 150";
    EXPECT_EQ(SizeRejection({List}), Case.Accepted ? ""
                                                   : List + ": category " + Case.Category +
                                                         " holds " + std::to_string(Case.Count) +
                                                         " names; it must hold " + Bounds);
}

// Each bound is tried on both sides: 9 and 151 fail while 10 and 150 pass. For Female, 99 fails
// while 100 and 200 both pass, showing it has no upper bound.
INSTANTIATE_TEST_SUITE_P(Counts, ListSizeTest,
                         ::testing::Values(SizeCase{"Red", 9, false}, SizeCase{"Red", 10, true},
                                           SizeCase{"Red", 150, true}, SizeCase{"Red", 151, false},
                                           SizeCase{"Female", 99, false},
                                           SizeCase{"Female", 100, true},
                                           SizeCase{"Female", 200, true}),
                         [](const auto& Info) {
                             // Names such as "Red150" are unique across the cases and hold only
                             // letters and digits.
                             return std::string(Info.param.Category) +
                                    std::to_string(Info.param.Count);
                         });

TEST_F(NameRulesTest, SizesCountByCategoryAcrossFiles) {
    const std::string Black = WriteList("black.txt", "Black", ManyNames(8));
    const std::string MoreBlack = WriteList("more-black.txt", "Black", ManyNames(4, 8));
    const std::string Fewer = WriteList("fewer-black.txt", "Black", ManyNames(1, 8));
    const std::string Red = WriteList("red.txt", "Red", ManyNames(12));
    // Black's 8 + 4 = 12 names pass even though a Red list stands between the two files, since
    // sizes are summed by category.
    EXPECT_EQ(SizeRejection({Black, Red, MoreBlack}), "");
    // 8 + 1 = 9 falls short. The message lists every file of the category in read order, joined by
    // ", ", with no line number.
    EXPECT_EQ(SizeRejection({Red, Black, Fewer}),
              Black + ", " + Fewer + ": category Black holds 9 names; it must hold 10 to 150");
}

// A name placed second in a Red list after "Copper", checked against the coat words Dun, Roan and
// Creme. Holds says whether it must be refused.
struct CoatCase {
    const char* Name;
    bool Holds;
};

class OtherCoatTest : public NameRulesTest, public ::testing::WithParamInterface<CoatCase> {};

TEST_P(OtherCoatTest, RefusesAWholeCoatWord) {
    const std::string Red = WriteList("red.txt", "Red", {"Copper", GetParam().Name});
    const std::string Message = Rejection({Red}, {"Dun", "Roan", "Creme"});
    if (GetParam().Holds) {
        EXPECT_TRUE(Message.starts_with(Red + ":3: name \"" + GetParam().Name +
                                        "\" holds the coat colour \""))
            << Message;
    } else {
        EXPECT_EQ(Message, "");
    }
}

// A coat word is refused as a whole word anywhere in the name, in any case, and also with an
// ending as in "Roans" and "Dunny". "Dune", "Dunes", and words that only contain it, like
// "Roanoke" and "Undun", pass.
INSTANTIATE_TEST_SUITE_P(Names, OtherCoatTest,
                         ::testing::Values(CoatCase{"Dun", true}, CoatCase{"Strawberry Roan", true},
                                           CoatCase{"ROAN Star", true}, CoatCase{"Roans", true},
                                           CoatCase{"Dunny", true}, CoatCase{"Red Dun", true},
                                           CoatCase{"Creme Puff", true}, CoatCase{"Dune", false},
                                           CoatCase{"Dunes", false}, CoatCase{"Roanoke", false},
                                           CoatCase{"Undun", false}),
                         [](const auto& Info) { return "Case" + std::to_string(Info.index); });

struct CoatFileCase {
    const char* Name;
    const char* Content;
    int Line;
    const char* Reason;
};

class OtherCoatFileTest : public NameRulesTest,
                          public ::testing::WithParamInterface<CoatFileCase> {};

TEST_P(OtherCoatFileTest, RejectsWithFileLineAndReason) {
    const std::string Path = PathOf("other-coats.txt");
    std::ofstream(Path, std::ios::binary) << GetParam().Content;
    try {
        ReadOtherCoats(Path);
        ADD_FAILURE() << "no error";
    } catch (const ENameListError& Error) {
        // The message is compared in full, so both the line number and the quoted word must match.
        EXPECT_EQ(std::string(Error.what()),
                  Path + ":" + std::to_string(GetParam().Line) + ": " + GetParam().Reason);
    }
}

// Every line, comment lines included, counts toward the line number. A word must be a single run
// of A to Z letters, so the carriage return of a CRLF line stays in the word and fails it. A word
// equal to a category word in any letter case is refused.
INSTANTIATE_TEST_SUITE_P(
    Rules, OtherCoatFileTest,
    ::testing::Values(
        CoatFileCase{"EmptyLine", "Roan\n\nDun\n", 2, "\"\" is not one word of the letters A to Z"},
        CoatFileCase{"TwoWords", "# Coats\nBlue Roan\n", 2,
                     "\"Blue Roan\" is not one word of the letters A to Z"},
        CoatFileCase{"Hyphen", "Red-Dun\n", 1, "\"Red-Dun\" is not one word of the letters A to Z"},
        CoatFileCase{"CarriageReturn", "Roan\r\n", 1,
                     "\"Roan\r\" is not one word of the letters A to Z"},
        CoatFileCase{"Accent", "Roan\nCr\u00E8me\n", 2,
                     "\"Cr\u00E8me\" is not one word of the letters A to Z"},
        CoatFileCase{"CategoryWord", "Roan\nPalomino\n", 2, "\"Palomino\" is a word of a category"},
        CoatFileCase{"WordOfACategory", "white\n", 1, "\"white\" is a word of a category"},
        CoatFileCase{"CategoryWordFolded", "GRAY\n", 1, "\"GRAY\" is a word of a category"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(NameRulesTest, OtherCoatsSkipsCommentsAndKeepsTheWords) {
    const std::string Path = PathOf("other-coats.txt");
    // Comment lines, including a bare "#", are skipped, the last line needs no line end, and the
    // words keep their letter case.
    std::ofstream(Path, std::ios::binary) << "# Coats that are no category.\nRoan\n#\nGrullo";
    EXPECT_EQ(ReadOtherCoats(Path), (std::vector<std::string>{"Roan", "Grullo"}));
}

TEST_F(NameRulesTest, MissingOtherCoatsIsReported) {
    const std::string Path = PathOf("missing.txt");
    // The inner catch checks the message, then rethrows so EXPECT_THROW still sees the
    // ENameListError. A missing file is reported without a line number.
    EXPECT_THROW(
        {
            try {
                ReadOtherCoats(Path);
            } catch (const ENameListError& Error) {
                EXPECT_EQ(std::string(Error.what()), Path + ": cannot be read");
                throw;
            }
        },
        ENameListError);
}

} // namespace
