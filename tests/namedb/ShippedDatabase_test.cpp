/*
 * Checks the database file the build makes from the name lists, found through
 * TAVRILO_SHIPPED_DATABASE. Every category must give a non-empty name through PickName, and each
 * category word must hold as many rows as CheckListSizes asks of a list. Each category's query
 * must also be served by the horse_name_color index.
 */
#include "db/SqliteDatabase.h"
#include "db/SqliteQueryResults.h"
#include "namedb/NameList.h"
#include "namedb/NameRules.h"
#include "names/Names.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The name database the build makes from the name lists.
class ShippedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening creates a missing file, so look first.
        ASSERT_TRUE(std::filesystem::is_regular_file(TAVRILO_SHIPPED_DATABASE));
        Database = std::make_unique<TSqliteDatabase>(TAVRILO_SHIPPED_DATABASE);
    }

    std::unique_ptr<TSqliteDatabase> Database;
};

TEST_F(ShippedDatabaseTest, EveryCategoryYieldsNames) {
    for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
        const auto Name = PickName(Database.get(), static_cast<int>(Index));
        ASSERT_TRUE(Name.has_value()) << NameCategories[Index].Label;
        EXPECT_FALSE(Name->empty()) << NameCategories[Index].Label;
    }
}

TEST_F(ShippedDatabaseTest, EachCategoryWordHoldsAFullList) {
    std::map<std::string, int> Counts;
    const auto Results =
        Database->Query("SELECT horse_color, COUNT(*) FROM horse_name GROUP BY horse_color");
    for (; !Results->Eof(); Results->Next()) {
        // COUNT(*) is read back as text, so stoi turns it into a number.
        Counts[Results->ColumnText(0)] = std::stoi(Results->ColumnText(1));
    }
    // Counts is keyed by each distinct horse_color. Equal sizes therefore rule out extra colour
    // values as long as every category word is present, which the loop checks: operator[] gives 0
    // for a missing word, failing the lower bound.
    ASSERT_EQ(Counts.size(), CategoryWords.size());
    for (const std::string_view Word : CategoryWords) {
        if (Word == NameCategories[FemaleCategory].Label) {
            EXPECT_GE(Counts[std::string(Word)], FewestMareNames) << Word;
        } else {
            EXPECT_GE(Counts[std::string(Word)], FewestCoatNames) << Word;
            EXPECT_LE(Counts[std::string(Word)], MostCoatNames) << Word;
        }
    }
}

TEST_F(ShippedDatabaseTest, CategoryQueriesSearchTheIndex) {
    // Index 0 is skipped; as the PickName tests show, it draws from every row and so has no colour
    // to search by.
    for (std::size_t Index = 1; Index < NameCategories.size(); ++Index) {
        const auto Plan =
            Database->Query("EXPLAIN QUERY PLAN " + std::string(NameCategories[Index].Query));
        // Only the first row of each plan is read.
        ASSERT_FALSE(Plan->Eof());
        // Column 3 of a plan row is its description.
        EXPECT_NE(Plan->ColumnText(3).find("USING INDEX horse_name_color"), std::string::npos)
            << NameCategories[Index].Label << ": " << Plan->ColumnText(3);
    }
}

} // namespace
