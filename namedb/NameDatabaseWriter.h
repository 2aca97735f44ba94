#pragma once

#include "namedb/NameList.h"

#include <filesystem>
#include <vector>

/// The name table of the name database. The name is the third declared column, which the
/// program reads; the category queries compare horse_color with LIKE and no wildcard, and with
/// the NOCASE collation SQLite answers them from the index NameIndexSql.
inline constexpr const char* NameTableSql =
    "CREATE TABLE horse_name (id INTEGER PRIMARY KEY, horse_color TEXT NOT NULL COLLATE NOCASE, "
    "name TEXT NOT NULL)";
inline constexpr const char* NameIndexSql =
    "CREATE INDEX horse_name_color ON horse_name (horse_color)";
/// Adds one name: ?1 is its category word, ?2 the name.
inline constexpr const char* InsertNameSql =
    "INSERT INTO horse_name (horse_color, name) VALUES (?1, ?2)";

/// Writes Entries as the name database Target: table horse_name (id, horse_color, name),
/// with horse_color compared without letter case and indexed, in rollback-journal mode.
///
/// The database is built beside Target under a temporary name and then renamed to Target,
/// so Target is either replaced by a complete database or left as it was. Throws
/// std::runtime_error when SQLite or the file system fails.
void WriteNameDatabase(const std::vector<TNameEntry>& Entries, const std::filesystem::path& Target);
