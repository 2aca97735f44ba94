/*
 * Tests PickName against small databases built in the fixture's temporary folder. It covers which
 * rows each category index draws from and how the name column is turned into text. It also covers
 * what PickName throws for a missing table or column, a null database, or an index outside
 * NameCategories. Open runs the given SQL into a database file in the folder and opens it, so each
 * test sets its own schema.
 */
#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"
#include "names/Names.h"
#include "support/TempDatabase.h"

#include <memory>
#include <set>
#include <stdexcept>

namespace {

// One or two names for each category word, in the letter case a careless editor might use,
// and a colour that no category names.
constexpr const char* FixtureSql = R"sql(
    CREATE TABLE horse_name (id INTEGER PRIMARY KEY, horse_color TEXT, name TEXT);
    INSERT INTO horse_name (horse_color, name) VALUES
        ('Appaloosa', 'Freckles'), ('Black', 'Onyx'), ('black', 'Raven'),
        ('Black White', 'Domino'), ('Brown', 'Cocoa'), ('Female', 'Bella'),
        ('Female', 'Daisy'), ('Gray', 'Misty'), ('Paint', 'Picasso'), ('Palomino', 'Goldie'),
        ('PALOMINO', 'Sunbeam'), ('Red', 'Copper'), ('Dun', 'Dusty');
)sql";

class PickNameTest : public TempFolderTest {
protected:
    std::unique_ptr<TSqliteDatabase> Open(const std::string& Sql) {
        const std::string Path = PathOf("tavrilo.db3");
        RunSql(Path, Sql);
        return std::make_unique<TSqliteDatabase>(Path);
    }
};

// A category index and exactly the set of names it must be able to draw from FixtureSql.
struct CategoryCase {
    int Index;
    std::set<std::string> Names;
};

// Shown by index: GoogleTest's fallback prints the object's raw bytes, unset ones included.
void PrintTo(const CategoryCase& Case, std::ostream* Stream) {
    *Stream << Case.Index;
}

class PickNameCategoryTest : public PickNameTest,
                             public ::testing::WithParamInterface<CategoryCase> {};

// Enough picks that missing one of up to thirteen equally likely names has a chance below
// one in a billion.
constexpr int Picks = 400;

TEST_P(PickNameCategoryTest, DrawsOnlyAndEveryNameOfTheCategory) {
    const auto Database = Open(FixtureSql);
    std::set<std::string> Seen;
    // With 13 names, each pick misses a given one with chance 12/13. So 400 picks miss it with
    // about e^-32, near 1.3e-14, and miss any of the 13 with under 2e-13.
    for (int Pick = 0; Pick < Picks; ++Pick) {
        const auto Name = PickName(Database.get(), GetParam().Index);
        ASSERT_TRUE(Name.has_value());
        ASSERT_TRUE(GetParam().Names.contains(*Name)) << *Name;
        Seen.insert(*Name);
    }
    // Seen must equal the expected set, so a name never drawn fails as surely as a wrong one.
    EXPECT_EQ(Seen, GetParam().Names);
}

// Colours match regardless of letter case: "black" joins Black and "PALOMINO" joins Palomino.
// "Black White" is a category of its own, and "Dun" is drawn only by index 0, which takes every
// row.
INSTANTIATE_TEST_SUITE_P(
    Fixture, PickNameCategoryTest,
    ::testing::Values(CategoryCase{0,
                                   {"Freckles", "Onyx", "Raven", "Domino", "Cocoa", "Bella",
                                    "Daisy", "Misty", "Picasso", "Goldie", "Sunbeam", "Copper",
                                    "Dusty"}},
                      CategoryCase{1, {"Freckles"}}, CategoryCase{2, {"Onyx", "Raven"}},
                      CategoryCase{3, {"Domino"}}, CategoryCase{4, {"Cocoa"}},
                      CategoryCase{5, {"Bella", "Daisy"}}, CategoryCase{6, {"Misty"}},
                      CategoryCase{7, {"Picasso"}}, CategoryCase{8, {"Goldie", "Sunbeam"}},
                      CategoryCase{9, {"Copper"}}),
    [](const auto& Info) {
        std::string Name(NameCategories[static_cast<std::size_t>(Info.param.Index)].Label);
        // Test names may hold only letters, digits and underscores, so spaces and other signs in a
        // label are removed.
        std::erase_if(Name, [](char C) { return !std::isalnum(static_cast<unsigned char>(C)); });
        return Name;
    });

TEST_F(PickNameTest, CategoryWithoutNamesGivesNoNameAndNoFailure) {
    const auto Database = Open("CREATE TABLE horse_name (id, horse_color, name);"
                               "INSERT INTO horse_name VALUES (1, 'Dun', 'Dusty');");
    // A category with no rows gives nullopt rather than throwing, and index 0 still finds the one
    // row.
    EXPECT_EQ(PickName(Database.get(), 1), std::nullopt);
    EXPECT_EQ(PickName(Database.get(), 0), "Dusty");
}

TEST_F(PickNameTest, NameIsTheThirdColumnInItsTextForm) {
    using namespace std::string_literals;
    const auto Database =
        Open("CREATE TABLE horse_name (id, horse_color, name, extra);"
             "INSERT INTO horse_name VALUES (1, 'Black', NULL, 'x'), (2, 'Brown', 1234, 'x'),"
             "(3, 'Gray', 2.5, 'x'), (4, 'Red', 'Zoë', 'x'), (5, 'Paint', x'50006174', 'x');");
    // NULL gives an empty string rather than no value. Numbers come back in their text form, and
    // UTF-8 text comes back byte for byte.
    EXPECT_EQ(PickName(Database.get(), 2), "");
    EXPECT_EQ(PickName(Database.get(), 4), "1234");
    EXPECT_EQ(PickName(Database.get(), 6), "2.5");
    EXPECT_EQ(PickName(Database.get(), 9), "Zo\xc3\xab");
    // The blob keeps its zero byte. The s literal gives a std::string whose length counts past
    // that byte, so the comparison covers the whole value.
    EXPECT_EQ(PickName(Database.get(), 7), "P\0at"s);
}

struct BrokenCase {
    const char* Name;
    const char* Sql;
    int Index;
    const char* Message;
};

void PrintTo(const BrokenCase& Case, std::ostream* Stream) {
    *Stream << Case.Name;
}

class PickNameBrokenTest : public PickNameTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(PickNameBrokenTest, ThrowsSqliteException) {
    const auto Database = Open(GetParam().Sql);
    try {
        PickName(Database.get(), GetParam().Index);
        FAIL() << "nothing thrown";
    } catch (const ESqliteException& Error) {
        // The exception text is SQLite's message, a blank line made of two CRLF pairs, then the
        // SQL of the category's query.
        EXPECT_STREQ(Error.what(),
                     (std::string(GetParam().Message) + "\r\n\r\n" +
                      std::string(NameCategories[static_cast<std::size_t>(GetParam().Index)].Query))
                         .c_str());
    }
}

// Index 0's query fails for the missing table. Index 3's query names horse_color, so it fails when
// that column is missing.
INSTANTIATE_TEST_SUITE_P(Schemas, PickNameBrokenTest,
                         ::testing::Values(BrokenCase{"NoTable", "CREATE TABLE names (name);", 0,
                                                      "Error: no such table: horse_name"},
                                           BrokenCase{"NoColorColumn",
                                                      "CREATE TABLE horse_name (id, colour, name);",
                                                      3, "Error: no such column: horse_color"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PickNameTest, NoDatabaseThrows) {
    EXPECT_THROW(PickName(nullptr, 0), std::runtime_error);
}

TEST_F(PickNameTest, IndexOutsideTheCategoriesThrowsOutOfRange) {
    const auto Database = Open(FixtureSql);
    EXPECT_THROW(PickName(Database.get(), -1), std::out_of_range);
    // Index 10 is one past the last category, 9, in this file's numbering.
    EXPECT_THROW(PickName(Database.get(), 10), std::out_of_range);
    // The index is checked before the database: a null database with a bad index gives
    // out_of_range, not runtime_error.
    EXPECT_THROW(PickName(nullptr, 10), std::out_of_range);
}

} // namespace
