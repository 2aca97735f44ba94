/*
 * Draws one random name of a category by running that category's fixed query and reading the name
 * column of the row, if any.
 */
#include "db/SqliteDatabase.h"
#include "db/SqliteQueryResults.h"
#include "names/Names.h"

#include <stdexcept>

std::optional<std::string> PickName(TSqliteDatabase* Database, int Index) {
    // The index is checked before the database, so a bad index throws out_of_range even with no
    // database open.
    if (Index < 0 || static_cast<std::size_t>(Index) >= NameCategories.size()) {
        throw std::out_of_range("No name category " + std::to_string(Index));
    }
    const TNameCategory& Category = NameCategories[static_cast<std::size_t>(Index)];
    if (Database == nullptr) {
        throw std::runtime_error("No name database is open");
    }
    std::optional<std::string> Name;
    const auto Results = Database->Query(std::string(Category.Query));
    // Every query ends in LIMIT 1, so this loop runs at most once.
    while (!Results->Eof()) {
        Name = Results->ColumnText(NameColumn);
        Results->Next();
    }
    return Name;
}
