#pragma once

#include "names/Names.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// A word stored in horse_color and its share of the rows, in rows out of every
/// sum-of-all-weights rows.
struct TColorShare {
    std::string_view Word;
    int Weight;
};

/// Writes a name database with the shipped table (NameTableSql) but not its index to Path,
/// which must not exist yet, holding RowCount generated names, the colours spread evenly over
/// the rows by their weights. Throws std::runtime_error.
void WriteGeneratedDatabase(const std::filesystem::path& Path, int RowCount,
                            std::span<const TColorShare> Colors);

/// Adds the shipped index (NameIndexSql) to the name database at Path.
/// Throws std::runtime_error.
void AddColorIndex(const std::filesystem::path& Path);

/// The database of growth benchmarks: the nine category words and three other coat colours,
/// Appaloosa at 1 % of the rows and the other eleven words at 9 % each.
inline constexpr TColorShare GrowthColors[] = {
    {CategoryWords[0], 1}, {CategoryWords[1], 9},
    {CategoryWords[2], 9}, {CategoryWords[3], 9},
    {CategoryWords[4], 9}, {CategoryWords[5], 9},
    {CategoryWords[6], 9}, {CategoryWords[7], 9},
    {CategoryWords[8], 9}, {"Bay", 9},
    {"Chestnut", 9},       {"Dun", 9},
};

/// The category index whose word (Appaloosa) GrowthColors gives 1 % of the rows.
inline constexpr int RareCategory = 1;

/// Growth databases made on first use in one temporary folder, each kept until this object is
/// destroyed. The copy with the index is made from the one without, so both hold the same rows.
class TGrowthDatabases {
public:
    /// The file of the database with RowCount rows, with or without the index on horse_color.
    /// Throws std::runtime_error when it cannot be made.
    const std::filesystem::path& Path(int RowCount, bool Indexed);

private:
    TTempFolder Folder;
    std::map<std::pair<int, bool>, std::filesystem::path> Made;
};
