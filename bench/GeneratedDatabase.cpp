#include "GeneratedDatabase.h"

#include "db/SqliteDatabase.h"
#include "db/SqliteStatement.h"
#include "db/SqliteTransaction.h"
#include "namedb/NameDatabaseWriter.h"

#include <array>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// A made-up name of two or three syllables, the same for the same number every time.
std::string MadeUpName(unsigned Number) {
    static constexpr std::array<std::string_view, 16> Syllables = {
        "ka", "lo",  "mir", "dan", "sel", "vo",  "ru",  "tesh",
        "an", "bri", "cor", "el",  "fen", "gal", "hol", "iss"};
    // A multiplicative hash spreads consecutive numbers over the syllables.
    unsigned Bits = Number * 2654435761u;
    std::string Name;
    const unsigned Count = 2 + (Bits >> 31);
    for (unsigned I = 0; I < Count; ++I) {
        Name += Syllables[(Bits >> (4 * I)) & 15u];
    }
    Name[0] = static_cast<char>(Name[0] - 'a' + 'A');
    return Name + " " + std::to_string(Number);
}

} // namespace

void WriteGeneratedDatabase(const std::filesystem::path& Path, int RowCount,
                            std::span<const TColorShare> Colors) {
    if (std::filesystem::exists(Path)) {
        throw std::runtime_error(Path.string() + " exists already");
    }
    // Every run of Weight consecutive rows of each block takes one colour, so that each colour
    // has its exact share and its rows lie spread over the whole table.
    std::vector<std::string_view> Block;
    for (const TColorShare& Color : Colors) {
        Block.insert(Block.end(), static_cast<std::size_t>(Color.Weight), Color.Word);
    }
    if (Block.empty()) {
        throw std::runtime_error("No colours to write");
    }

    TSqliteDatabase Database(Path.string());
    // The file is thrown away when anything fails, so it needs no journal.
    Database.RunScript("pragma journal_mode = off");
    TSqliteTransaction Transaction(Database);
    Database.RunScript(NameTableSql);
    TSqliteStatement Insert(Database, InsertNameSql);
    for (int Row = 0; Row < RowCount; ++Row) {
        Insert.BindText(1, Block[static_cast<std::size_t>(Row) % Block.size()]);
        Insert.BindText(2, MadeUpName(static_cast<unsigned>(Row)));
        Insert.Run();
    }
    Transaction.Commit();
}

void AddColorIndex(const std::filesystem::path& Path) {
    TSqliteDatabase(Path.string()).RunScript(NameIndexSql);
}

const std::filesystem::path& TGrowthDatabases::Path(int RowCount, bool Indexed) {
    if (const auto Found = Made.find({RowCount, Indexed}); Found != Made.end()) {
        return Found->second;
    }
    const std::string Stem = "names-" + std::to_string(RowCount);
    if (!Indexed) {
        const std::filesystem::path Plain = Folder.Path() / (Stem + ".db3");
        WriteGeneratedDatabase(Plain, RowCount, GrowthColors);
        return Made.emplace(std::pair{RowCount, false}, Plain).first->second;
    }
    const std::filesystem::path WithIndex = Folder.Path() / (Stem + "-indexed.db3");
    std::filesystem::copy_file(Path(RowCount, false), WithIndex);
    AddColorIndex(WithIndex);
    return Made.emplace(std::pair{RowCount, true}, WithIndex).first->second;
}
