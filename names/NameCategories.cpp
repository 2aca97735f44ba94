#include "names/Names.h"

// The queries compare with LIKE and no wildcard: each matches horse_color as a whole word,
// ignoring the case of ASCII letters.
const std::array<TNameCategory, 10> NameCategories = {{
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
