#include "GeneratedDatabase.h"

#include "db/SqliteHandle.h"
#include "namedb/NameDatabaseWriter.h"

#include <array>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

[[noreturn]] void Fail(sqlite3* Connection, const std::string& What) {
    throw std::runtime_error(What + ": " + sqlite3_errmsg(Connection));
}

TSqliteConnectionHandle OpenForWriting(const std::filesystem::path& Path) {
    sqlite3* Opened = nullptr;
    const int Result = sqlite3_open(Path.c_str(), &Opened);
    TSqliteConnectionHandle Connection(Opened);
    if (Result != SQLITE_OK) {
        Fail(Connection.get(), "Cannot open " + Path.string());
    }
    return Connection;
}

void Run(sqlite3* Connection, const char* Sql) {
    if (sqlite3_exec(Connection, Sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(Connection, Sql);
    }
}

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

    const TSqliteConnectionHandle Connection = OpenForWriting(Path);
    // The file is thrown away when anything fails, so it needs no journal.
    Run(Connection.get(), "pragma journal_mode = off; pragma synchronous = off; BEGIN;");
    Run(Connection.get(), NameTableSql);
    const char* Insert = InsertNameSql;
    sqlite3_stmt* Prepared = nullptr;
    const int Result = sqlite3_prepare_v2(Connection.get(), Insert, -1, &Prepared, nullptr);
    const TSqliteStatementHandle Statement(Prepared);
    if (Result != SQLITE_OK) {
        Fail(Connection.get(), Insert);
    }
    for (int Row = 0; Row < RowCount; ++Row) {
        const std::string_view Color = Block[static_cast<std::size_t>(Row) % Block.size()];
        const std::string Name = MadeUpName(static_cast<unsigned>(Row));
        sqlite3_bind_text(Statement.get(), 1, Color.data(), static_cast<int>(Color.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(Statement.get(), 2, Name.data(), static_cast<int>(Name.size()),
                          SQLITE_STATIC);
        if (sqlite3_step(Statement.get()) != SQLITE_DONE) {
            Fail(Connection.get(), Insert);
        }
        sqlite3_reset(Statement.get());
    }
    Run(Connection.get(), "COMMIT");
}

void AddColorIndex(const std::filesystem::path& Path) {
    const TSqliteConnectionHandle Connection = OpenForWriting(Path);
    Run(Connection.get(), NameIndexSql);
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
