#include "namedb/NameList.h"

#include "namedb/NameText.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

namespace {

constexpr std::string_view HeaderStart = "Category: ";
constexpr char CommentStart = '#';

[[noreturn]] void Fail(const std::filesystem::path& File, int Line, const std::string& Reason) {
    throw ENameListError(File.string() + ":" + std::to_string(Line) + ": " + Reason);
}

constexpr std::string_view LettersRule =
    "; a name holds only the letters A to Z, spaces and apostrophes";

bool IsNameByte(char Byte) {
    return IsPlainLetter(static_cast<unsigned char>(Byte)) || Byte == ' ' || Byte == '\'';
}

// Why Name, which holds a byte that is no letter, space or apostrophe, is refused: the first
// such byte, as itself where it is a printable ASCII character and in hexadecimal otherwise
// (a control character, or a byte of a character beyond ASCII).
std::string ForeignByte(const std::string& Name) {
    const char Byte = *std::ranges::find_if_not(Name, IsNameByte);
    const auto Value = static_cast<unsigned char>(Byte);
    if (Value >= 0x20 && Value < 0x7F) {
        return "name \"" + Name + "\" holds \"" + Byte + "\"" + std::string(LettersRule);
    }
    constexpr std::string_view Digits = "0123456789ABCDEF";
    return "name holds the byte 0x" + std::string{Digits[Value >> 4u], Digits[Value & 0xFu]} +
           std::string(LettersRule);
}

// Checks one name of a list, given as its line; returns it folded for letter case.
std::string CheckName(const std::filesystem::path& File, int Line, const std::string& Name) {
    if (Name.empty()) {
        Fail(File, Line, "empty name");
    }
    // Byte by byte: a letter, a space or an apostrophe is one byte of its own, so no byte of
    // any other character passes.
    if (!std::ranges::all_of(Name, IsNameByte)) {
        Fail(File, Line, ForeignByte(Name));
    }
    if (Name.front() == ' ' || Name.back() == ' ') {
        Fail(File, Line, "name \"" + Name + "\" has a space at its start or end");
    }
    if (Name.find("  ") != std::string::npos) {
        Fail(File, Line, "name \"" + Name + "\" has two spaces in a row");
    }
    if (Name.size() > MaxNameLength) {
        Fail(File, Line,
             "name \"" + Name + "\" has " + std::to_string(Name.size()) +
                 " characters, more than " + std::to_string(MaxNameLength));
    }
    return FoldCase(Name);
}

std::string ReadCategory(const std::filesystem::path& File, std::istream& Input) {
    std::string Header;
    if (!std::getline(Input, Header) || !Header.starts_with(HeaderStart)) {
        Fail(File, 1,
             "the first line must be \"" + std::string(HeaderStart) + "\" and a category word");
    }
    const std::string Word = Header.substr(HeaderStart.size());
    if (std::ranges::find(CategoryWords, Word) == CategoryWords.end()) {
        std::string Known;
        for (const std::string_view Category : CategoryWords) {
            Known += (Known.empty() ? "" : ", ") + std::string(Category);
        }
        Fail(File, 1, "unknown category word \"" + Word + "\" (known: " + Known + ")");
    }
    return Word;
}

} // namespace

std::vector<TListedName> ReadNameLists(const std::vector<std::filesystem::path>& Files) {
    std::vector<TListedName> Names;
    // Where each name was first seen, by category word and case-folded name.
    std::map<std::pair<std::string, std::string>, std::string> FirstSeen;
    for (const std::filesystem::path& File : Files) {
        std::ifstream Input(File, std::ios::binary);
        if (!Input) {
            throw ENameListError(File.string() + ": cannot be read");
        }
        const std::string Category = ReadCategory(File, Input);
        const std::size_t Before = Names.size();
        std::string Name;
        bool InComment = true;
        for (int Line = 2; std::getline(Input, Name); ++Line) {
            if (Name.starts_with(CommentStart)) {
                if (!InComment) {
                    Fail(File, Line,
                         "a comment line stands only in the block after the first line");
                }
                continue;
            }
            InComment = false;
            const auto [Seen, New] =
                FirstSeen.try_emplace({Category, CheckName(File, Line, Name)},
                                      File.string() + ":" + std::to_string(Line));
            if (!New) {
                Fail(File, Line,
                     "name \"" + Name + "\" stands twice in category " + Category + " (first at " +
                         Seen->second + ")");
            }
            Names.push_back({{Category, Name}, File, Line});
        }
        if (Input.bad()) {
            throw ENameListError(File.string() + ": cannot be read");
        }
        if (Names.size() == Before) {
            throw ENameListError(File.string() + ": the list holds no names");
        }
    }
    return Names;
}
