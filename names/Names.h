#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class TSqliteDatabase;

/// The name database file, looked for in the current directory. Its table horse_name holds one
/// row per name: the name is its third column, and column horse_color holds the category word.
inline constexpr const char* NameDatabaseFileName = "tavrilo.db3";

/// One category of names: the label the category list shows and the query that draws one
/// random name of the category from table horse_name.
struct TNameCategory {
    std::string_view Label;
    std::string_view Query;
};

/// The ten categories, in the order the category list shows them. The position is the
/// category index that PickName takes.
extern const std::array<TNameCategory, 10> NameCategories;

/// Draws one random name of category Index (a position in NameCategories) from Database.
///
/// Returns the bytes of the third column of the drawn row (empty for NULL), or no name when no
/// row of the category exists. Throws ESqliteException when the query fails,
/// std::runtime_error when Database is null (no name database is open), and
/// std::out_of_range for an Index outside NameCategories.
std::optional<std::string> PickName(TSqliteDatabase* Database, int Index);
