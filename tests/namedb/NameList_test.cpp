#include "namedb/NameList.h"
#include "support/TempDatabase.h"

#include <fstream>

namespace {

class NameListTest : public TempFolderTest {
protected:
    // Writes Content as the file File of the test's folder and returns its path.
    std::string Write(const std::string& File, const std::string& Content) const {
        const std::string Path = PathOf(File);
        std::ofstream(Path, std::ios::binary) << Content;
        return Path;
    }

    // The message ReadNameLists throws for Files, or "" when it throws nothing.
    static std::string Rejection(const std::vector<std::filesystem::path>& Files) {
        try {
            ReadNameLists(Files);
        } catch (const ENameListError& Error) {
            return Error.what();
        }
        return "";
    }
};

struct BadListCase {
    const char* Name;
    const char* Content;
    int Line;
    const char* Reason;
};

class NameListBadLineTest : public NameListTest,
                            public ::testing::WithParamInterface<BadListCase> {};

TEST_P(NameListBadLineTest, RejectsWithFileLineAndReason) {
    const std::string Path = Write("black.txt", GetParam().Content);
    const std::string Message = Rejection({Path});
    EXPECT_TRUE(Message.starts_with(Path + ":" + std::to_string(GetParam().Line) + ": "))
        << Message;
    EXPECT_NE(Message.find(GetParam().Reason), std::string::npos) << Message;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NameListBadLineTest,
    ::testing::Values(
        BadListCase{"EmptyFile", "", 1, "the first line must be \"Category: \""},
        BadListCase{"NoCategoryLine", "Onyx\nRaven\n", 1, "the first line must be"},
        BadListCase{"UnknownCategoryWord", "Category: Blak\nOnyx\n", 1,
                    "unknown category word \"Blak\""},
        BadListCase{"CategoryWordInWrongCase", "Category: black\nOnyx\n", 1,
                    "unknown category word \"black\""},
        BadListCase{"EmptyLine", "Category: Black\nOnyx\n\nRaven\n", 3, "empty name"},
        BadListCase{"EmptyLineAtEnd", "Category: Black\nOnyx\n\n", 3, "empty name"},
        BadListCase{"LeadingSpace", "Category: Black\n Onyx\n", 2, "white space"},
        BadListCase{"TrailingSpace", "Category: Black\nOnyx \n", 2, "white space"},
        BadListCase{"CarriageReturn", "Category: Black\nOnyx\r\n", 2, "white space"},
        BadListCase{"TrailingNoBreakSpace", "Category: Black\nOnyx\xC2\xA0\n", 2, "white space"},
        BadListCase{"Latin1Byte", "Category: Black\nCaf\xE9 Noir\n", 2, "not valid UTF-8"},
        BadListCase{"CutSequence", "Category: Black\nOnyx\nCaf\xC3\n", 3, "not valid UTF-8"},
        BadListCase{"StrayContinuationByte", "Category: Black\n\x80Onyx\n", 2, "not valid UTF-8"},
        BadListCase{"OverlongForm", "Category: Black\nOn\xC1\xB9x\n", 2, "not valid UTF-8"},
        BadListCase{"Surrogate", "Category: Black\nOnyx\xED\xA0\x80\n", 2, "not valid UTF-8"},
        BadListCase{"BeyondUnicode", "Category: Black\nOnyx\xF4\x90\x80\x80\n", 2,
                    "not valid UTF-8"},
        BadListCase{"Tab", "Category: Black\nBlack\tJack\n", 2, "control character"},
        BadListCase{"CurlyApostrophe", "Category: Black\nRaven’s Wing\n", 2, "curly quote"},
        BadListCase{"CurlyDoubleQuotes", "Category: Black\n“Onyx”\n", 2, "curly quote"},
        BadListCase{"NineteenCharacters", "Category: Black\nPrince of Darkness!\n", 2,
                    "has 19 characters, more than 18"},
        BadListCase{"NineteenAccentedCharacters", "Category: Black\nCafé Crème Brûlées!\n", 2,
                    "has 19 characters"},
        BadListCase{"CommentAfterAName", "Category: Black\n# Dark coats.\nOnyx\n# More\n", 4,
                    "a comment line stands only in the block after the first line"},
        BadListCase{"CommentAfterAnEmptyLine", "Category: Black\n\n# Dark coats.\n", 2,
                    "empty name"},
        BadListCase{"SameNameTwice", "Category: Black\nOnyx\nRaven\nOnyx\n", 4,
                    "name \"Onyx\" stands twice in category Black (first at "},
        BadListCase{"SameNameInOtherCase", "Category: Black\nBlack Jack\nblack jack\n", 3,
                    "stands twice"},
        BadListCase{"SameAccentedNameInOtherCase", "Category: Black\nÉbène\néBÈNE\n", 3,
                    "stands twice"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(NameListTest, DuplicateReportsWhereTheNameFirstStood) {
    const std::string First = Write("black.txt", "Category: Black\nOnyx\nRaven\n");
    const std::string Second = Write("more-black.txt", "Category: Black\nJet\nraven\n");
    EXPECT_EQ(Rejection({First, Second}),
              Second + ":3: name \"raven\" stands twice in category Black (first at " + First +
                  ":3)");
}

TEST_F(NameListTest, MissingFileIsReported) {
    const std::string Path = PathOf("missing.txt");
    EXPECT_EQ(Rejection({Path}), Path + ": cannot be read");
}

TEST_F(NameListTest, GoodListsReadInFileOrder) {
    // Eighteen characters of which four are accented, a straight apostrophe, a name in two
    // categories, names that differ in a letter only, and no line end after the last name;
    // comment lines after the first line, one of them empty but for its "#", are skipped.
    const std::string Black =
        Write("black.txt", "Category: Black\n# Names for coats\n#\n#  as dark as night.\n"
                           "Café Crème Brûlées\nMan o' War\nShadow\nSmoke on the Water\nZoë\nZoe");
    const std::string Female = Write("female.txt", "Category: Female\nShadow\nZoë\n");
    const std::vector<TListedName> Expected = {{{"Black", "Café Crème Brûlées"}, Black, 5},
                                               {{"Black", "Man o' War"}, Black, 6},
                                               {{"Black", "Shadow"}, Black, 7},
                                               {{"Black", "Smoke on the Water"}, Black, 8},
                                               {{"Black", "Zoë"}, Black, 9},
                                               {{"Black", "Zoe"}, Black, 10},
                                               {{"Female", "Shadow"}, Female, 2},
                                               {{"Female", "Zoë"}, Female, 3}};
    EXPECT_EQ(ReadNameLists({Black, Female}), Expected);
}

} // namespace
