#pragma once

#include "names/Names.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TSqliteDatabase;

/// The most names a round holds: a larger category gives a round of this many names drawn at
/// random from it.
inline constexpr std::size_t RoundNamesLimit = 1000;
/// The most bytes of names a round holds; its first name joins it whatever its length, so a
/// category of longer names still gives one name a click.
inline constexpr std::size_t RoundBytesLimit = 1024 * 1024;

/// The query that draws a round of category Index: the category's own query, which draws one
/// row at random, drawing RoundNamesLimit rows in a random order instead.
/// Throws std::out_of_range for an Index outside NameCategories.
std::string RoundQuery(int Index);

/// Reads a new round of category Index from Database: the names that RoundQuery(Index) finds,
/// in its random order, each once (rows that hold the same name count as one name), within
/// RoundNamesLimit and RoundBytesLimit. Empty when the category has no names. Throws as
/// PickName does.
std::vector<std::string> ReadRound(TSqliteDatabase* Database, int Index);

/// The names of each category in rounds: each round shows every name of its category once, in a
/// random order, before the next round, read anew from the file, begins. Each category keeps its
/// own round for the whole run; nothing of it is stored.
class TNameRounds {
public:
    /// The next name of category Index from Database, when Shown is the name on screen; no name
    /// when the category has none. Never Shown while the category holds another name: a name
    /// that is on screen already counts as shown in its round, and a new round that would
    /// begin with it begins with another. Throws as ReadRound does; the round then stays as it
    /// was.
    std::optional<std::string> Next(TSqliteDatabase* Database, int Index, std::string_view Shown);

private:
    struct TRound {
        std::vector<std::string> Names;
        // The position of the round's next name in Names.
        std::size_t Position = 0;
    };

    std::array<TRound, NameCategories.size()> Rounds;
};
