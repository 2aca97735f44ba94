/*
 * Hands out each category's names in rounds. RoundQuery turns the category's one-row query into
 * one of RoundNamesLimit rows. ReadRound reads those rows into a list without duplicates, within
 * RoundBytesLimit. TNameRounds::Next walks that list by position and reads a new round when the
 * list is used up; it also pushes the name on screen further back, so that name is not drawn twice
 * running.
 */
#include "form/NameRounds.h"

#include "db/SqliteDatabase.h"
#include "db/SqliteQueryResults.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace {

// Every category's query ends so: it draws one row.
constexpr std::string_view OneRow = " LIMIT 1";
// RoundQuery cuts exactly this suffix off each query, so this assertion makes a query without it a
// compile error.
static_assert(std::ranges::all_of(NameCategories, [](const TNameCategory& Category) {
    return Category.Query.ends_with(OneRow);
}));

// Moves the name at Position of Names to the end, so that another name comes first.
void PutOff(std::vector<std::string>& Names, std::size_t Position) {
    const auto At = Names.begin() + static_cast<std::ptrdiff_t>(Position);
    std::rotate(At, At + 1, Names.end());
}

} // namespace

std::string RoundQuery(int Index) {
    std::string_view Query = NameCategories.at(static_cast<std::size_t>(Index)).Query;
    Query.remove_suffix(OneRow.size());
    return std::string(Query) + " LIMIT " + std::to_string(RoundNamesLimit);
}

std::vector<std::string> ReadRound(TSqliteDatabase* Database, int Index) {
    const std::string Query = RoundQuery(Index);
    if (Database == nullptr) {
        throw std::runtime_error("No name database is open");
    }
    std::vector<std::string> Names;
    std::unordered_set<std::string> Seen;
    std::size_t Bytes = 0;
    const auto Results = Database->Query(Query);
    while (!Results->Eof()) {
        const auto Length = static_cast<std::size_t>(Results->ColumnBytes(NameColumn));
        // Checked with the length before the text is read, and the first name always joins.
        // Example: with 1,048,000 bytes held, a 600-byte name gives 1,048,600, which is over
        // 1,048,576, so the round ends.
        if (!Names.empty() && Bytes + Length > RoundBytesLimit) {
            break;
        }
        std::string Name = Results->ColumnText(NameColumn);
        if (Seen.insert(Name).second) {
            Bytes += Name.size();
            Names.push_back(std::move(Name));
        }
        Results->Next();
    }
    return Names;
}

std::optional<std::string> TNameRounds::Next(TSqliteDatabase* Database, int Index,
                                             std::string_view Shown) {
    TRound& Round = Rounds.at(static_cast<std::size_t>(Index));
    const auto StartRound = [&] {
        Round.Names = ReadRound(Database, Index);
        Round.Position = 0;
        if (Round.Names.size() > 1 && Round.Names.front() == Shown) {
            PutOff(Round.Names, 0);
        }
    };
    if (Round.Position == Round.Names.size()) {
        StartRound();
    } else if (Round.Names[Round.Position] == Shown) {
        if (Round.Position + 1 < Round.Names.size()) {
            PutOff(Round.Names, Round.Position);
        } else if (Round.Names.size() > 1) {
            // The round's last name is on screen already: it has been shown.
            StartRound();
        }
    }
    if (Round.Names.empty()) {
        return std::nullopt;
    }
    return Round.Names[Round.Position++];
}
