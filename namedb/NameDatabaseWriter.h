#pragma once

#include "namedb/NameList.h"

#include <filesystem>
#include <vector>

/// Writes Entries as the name database Target: table horse_name (id, horse_color, name),
/// with horse_color compared without letter case and indexed, in rollback-journal mode.
///
/// The database is built beside Target under a temporary name and then renamed to Target,
/// so Target is either replaced by a complete database or left as it was. Throws
/// std::runtime_error when SQLite or the file system fails.
void WriteNameDatabase(const std::vector<TNameEntry>& Entries, const std::filesystem::path& Target);
