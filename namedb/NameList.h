#pragma once

#include "names/Names.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// One row of the name database: a category word and a name.
struct TNameEntry {
    std::string Category;
    std::string Name;

    bool operator==(const TNameEntry&) const = default;
};

/// A name as a name list holds it: the entry, and the file and line it stands on.
struct TListedName {
    TNameEntry Entry;
    std::filesystem::path File;
    int Line;

    bool operator==(const TListedName&) const = default;
};

/// A name list that cannot be read or breaks a rule. The message starts with the file, and
/// the line where one line is at fault ("black.txt:12: ").
class ENameListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The longest name in characters, spaces and apostrophes included.
inline constexpr std::size_t MaxNameLength = 18;

/// Reads the name lists Files, in order, and returns their names in file order, each with
/// its file and line.
///
/// A name list's first line is "Category: " followed by one of CategoryWords (names/Names.h). Lines
/// starting with "#" right after it are comments, skipped; every further line holds one name. A
/// name is spelled as a registry accepts it: words of the letters A to Z, capital or small, and
/// apostrophes, with one space between two words, and at most MaxNameLength characters.
/// Throws ENameListError, naming the file and line, when a file cannot be read, when its
/// first line names no category word, for a list without names, for a "#" line after a
/// name, for a name spelled otherwise (the message names the first character that is no
/// letter, space or apostrophe, the text being read as UTF-8), and for a name that stands
/// twice in one category, across files as well, ignoring letter case.
std::vector<TListedName> ReadNameLists(const std::vector<std::filesystem::path>& Files);
