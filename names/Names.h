#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class TSqliteDatabase;

/// The name database file, looked for in the current directory. Its table horse_name holds one
/// row per name: the name is its third column, and column horse_color holds the category word.
inline constexpr const char* NameDatabaseFileName = "tavrilo.db3";

/// The column of a row of horse_name that holds the name: the third, counting from 0.
inline constexpr int NameColumn = 2;

/// One category of names: the label the category list shows and the query that draws one
/// random name of the category from table horse_name.
struct TNameCategory {
    std::string_view Label;
    std::string_view Query;
};

/// The ten categories, in the order the category list shows them. The position is the
/// category index that PickName takes. The queries compare with LIKE and no wildcard: each
/// matches horse_color as a whole word, ignoring the case of ASCII letters.
inline constexpr std::array<TNameCategory, 10> NameCategories = {{
    {"-- Any --", "SELECT * FROM horse_name ORDER BY RANDOM () LIMIT 1"},
    {"Appaloosa",
     "SELECT * FROM horse_name WHERE horse_color LIKE 'Appaloosa' ORDER BY RANDOM () LIMIT 1"},
    {"Black", "SELECT * FROM horse_name WHERE horse_color LIKE 'Black' ORDER BY RANDOM () LIMIT 1"},
    {"Black White",
     "SELECT * FROM horse_name WHERE horse_color LIKE 'Black White' ORDER BY RANDOM () LIMIT 1"},
    {"Brown", "SELECT * FROM horse_name WHERE horse_color LIKE 'Brown' ORDER BY RANDOM () LIMIT 1"},
    {"Female",
     "SELECT * FROM horse_name WHERE horse_color LIKE 'Female' ORDER BY RANDOM () LIMIT 1"},
    {"Gray", "SELECT * FROM horse_name WHERE horse_color LIKE 'Gray' ORDER BY RANDOM () LIMIT 1"},
    {"Paint", "SELECT * FROM horse_name WHERE horse_color LIKE 'Paint' ORDER BY RANDOM () LIMIT 1"},
    {"Palomino",
     "SELECT * FROM horse_name WHERE horse_color LIKE 'palomino' ORDER BY RANDOM () LIMIT 1"},
    {"Red", "SELECT * FROM horse_name WHERE horse_color LIKE 'Red' ORDER BY RANDOM () LIMIT 1"},
}};

/// The category words that horse_color holds: the labels of every category but the first,
/// in the same order.
inline constexpr std::array<std::string_view, NameCategories.size() - 1> CategoryWords = [] {
    std::array<std::string_view, NameCategories.size() - 1> Words;
    for (std::size_t Index = 0; Index < Words.size(); ++Index) {
        Words[Index] = NameCategories[Index + 1].Label;
    }
    return Words;
}();

/// The category index of the mares' names; every other category but the first is a coat.
inline constexpr int FemaleCategory = 5;

/// Draws one random name of category Index (a position in NameCategories) from Database.
///
/// Returns the bytes of the third column of the drawn row (empty for NULL), or no name when no
/// row of the category exists. Throws ESqliteException when the query fails,
/// std::runtime_error when Database is null (no name database is open), and
/// std::out_of_range for an Index outside NameCategories.
std::optional<std::string> PickName(TSqliteDatabase* Database, int Index);
