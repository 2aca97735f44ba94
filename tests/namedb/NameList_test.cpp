/*
 * Tests how ReadNameLists reads name list files. Each file starts with a "Category: " line naming
 * a category word, may follow it with a block of "#" comment lines, and then holds one name per
 * line. Every test writes its lists into the fixture's temporary folder with Write. Rejection
 * turns the ENameListError that ReadNameLists throws into its message, so each expectation
 * compares text of the form path:line: reason. A good read gives one TListedName per name, with
 * its category, name, file and line, in file order and then line order.
 */
#include "namedb/NameList.h"
#include "support/TempDatabase.h"

#include <fstream>

namespace {

class NameListTest : public TempFolderTest {
protected:
    // Writes Content as the file File of the test's folder and returns its path.
    std::string Write(const std::string& File, const std::string& Content) const {
        const std::string Path = PathOf(File);
        // Binary mode keeps each "\n" as written on every platform, so the line ends a test sees
        // are exactly those of Content. The temporary stream is flushed and closed at the end of
        // this statement, before the path is returned.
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
        // Any exception other than ENameListError is not caught here, so it fails the test instead
        // of passing as a rejection.
        return "";
    }
};

// One malformed list is written as black.txt. The message must start with the path, then ":Line"
// unless Line is 0, then ": ", and must contain Reason somewhere.
struct BadListCase {
    const char* Name;
    const char* Content;
    int Line; // 0 when the fault is the whole file's.
    const char* Reason;
};

class NameListBadLineTest : public NameListTest,
                            public ::testing::WithParamInterface<BadListCase> {};

TEST_P(NameListBadLineTest, RejectsWithFileLineAndReason) {
    const std::string Path = Write("black.txt", GetParam().Content);
    const std::string Message = Rejection({Path});
    const std::string Line = GetParam().Line == 0
                                 ? std::string()
                                 : std::string(":").append(std::to_string(GetParam().Line));
    EXPECT_TRUE(Message.starts_with(Path + Line + ": ")) << Message;
    EXPECT_NE(Message.find(GetParam().Reason), std::string::npos) << Message;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NameListBadLineTest,
    ::testing::Values(BadListCase{"EmptyFile", "", 1, "the first line must be \"Category: \""},
                      BadListCase{"NoCategoryLine", "Onyx\nRaven\n", 1, "the first line must be"},
                      BadListCase{"UnknownCategoryWord", "Category: Blak\nOnyx\n", 1,
                                  "unknown category word \"Blak\""},
                      BadListCase{"CategoryWordInWrongCase", "Category: black\nOnyx\n", 1,
                                  "unknown category word \"black\""},
                      BadListCase{"EmptyLine", "Category: Black\nOnyx\n\nRaven\n", 3, "empty name"},
                      BadListCase{"EmptyLineAtEnd", "Category: Black\nOnyx\n\n", 3, "empty name"},
                      BadListCase{"CommentAfterAName",
                                  "Category: Black\n# Dark coats.\nOnyx\n# More\n", 4,
                                  "a comment line stands only in the block after the first line"},
                      BadListCase{"CommentAfterAnEmptyLine", "Category: Black\n\n# Dark coats.\n",
                                  2, "empty name"},
                      BadListCase{"NoNamesAfterTheComments", "Category: Black\n# Dark coats.\n", 0,
                                  "the list holds no names"},
                      BadListCase{"SameNameTwice", "Category: Black\nOnyx\nRaven\nOnyx\n", 4,
                                  "name \"Onyx\" stands twice in category Black (first at "},
                      BadListCase{"SameNameInOtherCase",
                                  "Category: Black\nBlack Jack\nblack jack\n", 3, "stands twice"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// How the reason for a character that no name may hold ends.
const std::string OnlyLetters = "; a name holds only the letters A to Z, spaces and apostrophes";

struct SpellingCase {
    const char* Name;
    std::string Reason; // After "black.txt:2: "; "" when the name is accepted.
};

class NameSpellingTest : public NameListTest, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(NameSpellingTest, AcceptsLettersSpacesAndApostrophesOnly) {
    const std::string Path =
        Write("black.txt", "Category: Black\n" + std::string(GetParam().Name) + "\n");
    const std::string& Reason = GetParam().Reason;
    // An empty Reason means the list must be read with no error. Otherwise the message must equal
    // the path, then ":2: ", then Reason.
    EXPECT_EQ(Rejection({Path}), Reason.empty() ? "" : Path + ":2: " + Reason);
}

// A name may hold only A to Z in either case, single inner spaces and apostrophes (one may come
// first), and at most 18 characters. "Smoke on the Water" counts 5 + 1 + 2 + 1 + 3 + 1 + 5 = 18
// and passes; adding an "s" makes 19 and fails. A disallowed printable ASCII character is quoted
// along with the name. Any other byte (controls, 0x7F and every byte from 0x80 up) is given only
// by its hex value, the first such byte in the name, and the name is not echoed.
INSTANTIATE_TEST_SUITE_P(
    Names, NameSpellingTest,
    ::testing::Values(SpellingCase{"Onyx", ""}, SpellingCase{"X", ""},
                      SpellingCase{"black jack", ""}, SpellingCase{"Man o' War", ""},
                      SpellingCase{"'Tis Night", ""}, SpellingCase{"Smoke on the Water", ""},
                      SpellingCase{"Smoke on the Waters",
                                   "name \"Smoke on the Waters\" has 19 characters, "
                                   "more than 18"},
                      SpellingCase{"", "empty name"},
                      SpellingCase{" Onyx", "name \" Onyx\" has a space at its start or end"},
                      SpellingCase{"Onyx ", "name \"Onyx \" has a space at its start or end"},
                      SpellingCase{"Black  Jack", "name \"Black  Jack\" has two spaces in a row"},
                      SpellingCase{"Zo\u00EB", "name holds the byte 0xC3" + OnlyLetters},
                      SpellingCase{"Frou-Frou", "name \"Frou-Frou\" holds \"-\"" + OnlyLetters},
                      SpellingCase{"Onyx 2", "name \"Onyx 2\" holds \"2\"" + OnlyLetters},
                      SpellingCase{"Jet.", "name \"Jet.\" holds \".\"" + OnlyLetters},
                      SpellingCase{"Raven\u2019s Wing", "name holds the byte 0xE2" + OnlyLetters},
                      SpellingCase{"Onyx\u00A0", "name holds the byte 0xC2" + OnlyLetters},
                      SpellingCase{"Star\U0001F31F", "name holds the byte 0xF0" + OnlyLetters},
                      SpellingCase{"Black\tJack", "name holds the byte 0x09" + OnlyLetters},
                      SpellingCase{"Onyx\r", "name holds the byte 0x0D" + OnlyLetters},
                      SpellingCase{"Onyx\x7F", "name holds the byte 0x7F" + OnlyLetters},
                      SpellingCase{"Caf\xE9 Noir", "name holds the byte 0xE9" + OnlyLetters},
                      SpellingCase{"On\xC1\xB9x", "name holds the byte 0xC1" + OnlyLetters},
                      SpellingCase{"Onyx\xED\xA0\x80", "name holds the byte 0xED" + OnlyLetters}),
    [](const auto& Info) { return "Case" + std::to_string(Info.index); });

TEST_F(NameListTest, DuplicateReportsWhereTheNameFirstStood) {
    const std::string First = Write("black.txt", "Category: Black\nOnyx\nRaven\n");
    const std::string Second = Write("more-black.txt", "Category: Black\nJet\nraven\n");
    EXPECT_EQ(Rejection({First, Second}),
              Second + ":3: name \"raven\" stands twice in category Black (first at " + First +
                  ":3)");
}

// A file that cannot be opened is a whole-file fault, so the message carries no line number.
TEST_F(NameListTest, MissingFileIsReported) {
    const std::string Path = PathOf("missing.txt");
    EXPECT_EQ(Rejection({Path}), Path + ": cannot be read");
}

TEST_F(NameListTest, GoodListsReadInFileOrder) {
    // A name in two categories, names that differ in a letter only, and no line end after the
    // last name; comment lines after the first line, one of them empty but for its "#", are
    // skipped.
    const std::string Black =
        Write("black.txt", "Category: Black\n# Names for coats\n#\n#  as dark as night.\n"
                           "Man o' War\nShadow\nZoe\nZoey");
    const std::string Female = Write("female.txt", "Category: Female\nShadow\nZoe\n");
    const std::vector<TListedName> Expected = {
        {{"Black", "Man o' War"}, Black, 5}, {{"Black", "Shadow"}, Black, 6},
        {{"Black", "Zoe"}, Black, 7},        {{"Black", "Zoey"}, Black, 8},
        {{"Female", "Shadow"}, Female, 2},   {{"Female", "Zoe"}, Female, 3}};
    EXPECT_EQ(ReadNameLists({Black, Female}), Expected);
}

} // namespace
