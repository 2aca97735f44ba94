#include "namedb/NameList.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view HeaderStart = "Category: ";

[[noreturn]] void Fail(const std::filesystem::path& File, int Line, const std::string& Reason) {
    throw ENameListError(File.string() + ":" + std::to_string(Line) + ": " + Reason);
}

// The code points of Text, or nothing when Text is not valid UTF-8 (a stray or missing
// continuation byte, an overlong form, a surrogate or a value beyond U+10FFFF).
std::optional<std::u32string> DecodeUtf8(std::string_view Text) {
    std::u32string CodePoints;
    std::size_t At = 0;
    while (At < Text.size()) {
        const auto Lead = static_cast<unsigned char>(Text[At]);
        std::size_t Length = 1;
        char32_t CodePoint = Lead;
        char32_t Smallest = 0;
        if (Lead >= 0xF0 && Lead < 0xF8) {
            Length = 4;
            CodePoint = Lead & 0x07u;
            Smallest = 0x10000;
        } else if (Lead >= 0xE0 && Lead < 0xF0) {
            Length = 3;
            CodePoint = Lead & 0x0Fu;
            Smallest = 0x800;
        } else if (Lead >= 0xC0 && Lead < 0xE0) {
            Length = 2;
            CodePoint = Lead & 0x1Fu;
            Smallest = 0x80;
        } else if (Lead >= 0x80) {
            return std::nullopt;
        }
        if (Text.size() - At < Length) {
            return std::nullopt;
        }
        for (std::size_t Index = 1; Index < Length; ++Index) {
            const auto Next = static_cast<unsigned char>(Text[At + Index]);
            if ((Next & 0xC0u) != 0x80u) {
                return std::nullopt;
            }
            CodePoint = (CodePoint << 6u) | (Next & 0x3Fu);
        }
        if (CodePoint < Smallest || CodePoint > 0x10FFFF ||
            (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)) {
            return std::nullopt;
        }
        CodePoints.push_back(CodePoint);
        At += Length;
    }
    return CodePoints;
}

bool IsSpace(char32_t CodePoint) {
    return CodePoint == U' ' || CodePoint == U'\t' || CodePoint == U'\r' || CodePoint == U'\v' ||
           CodePoint == U'\f' || CodePoint == U'\u00A0';
}

bool IsControl(char32_t CodePoint) {
    return CodePoint < 0x20 || (CodePoint >= 0x7F && CodePoint < 0xA0);
}

bool IsCurlyQuote(char32_t CodePoint) {
    return CodePoint >= U'\u2018' && CodePoint <= U'\u201F';
}

// Folds the capitals of ASCII and Latin-1 (A to Z, À to Þ without ×) to small letters.
char32_t FoldCase(char32_t CodePoint) {
    const bool Capital =
        (CodePoint >= U'A' && CodePoint <= U'Z') ||
        (CodePoint >= U'\u00C0' && CodePoint <= U'\u00DE' && CodePoint != U'\u00D7');
    return Capital ? CodePoint + 0x20 : CodePoint;
}

// Checks one name of a list, given as its line; returns its code points folded for case.
std::u32string CheckName(const std::filesystem::path& File, int Line, const std::string& Name) {
    if (Name.empty()) {
        Fail(File, Line, "empty name");
    }
    const auto CodePoints = DecodeUtf8(Name);
    if (!CodePoints) {
        Fail(File, Line, "name is not valid UTF-8");
    }
    if (IsSpace(CodePoints->front()) || IsSpace(CodePoints->back())) {
        Fail(File, Line, "name \"" + Name + "\" has white space at its start or end");
    }
    if (std::ranges::any_of(*CodePoints, IsControl)) {
        Fail(File, Line, "name holds a control character");
    }
    if (std::ranges::any_of(*CodePoints, IsCurlyQuote)) {
        Fail(File, Line, "name \"" + Name + "\" holds a curly quote; use a straight ' or \"");
    }
    if (CodePoints->size() > MaxNameLength) {
        Fail(File, Line,
             "name \"" + Name + "\" has " + std::to_string(CodePoints->size()) +
                 " characters, more than " + std::to_string(MaxNameLength));
    }
    std::u32string Folded;
    std::ranges::transform(*CodePoints, std::back_inserter(Folded), FoldCase);
    return Folded;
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

std::vector<TNameEntry> ReadNameLists(const std::vector<std::filesystem::path>& Files) {
    std::vector<TNameEntry> Entries;
    // Where each name was first seen, by category word and case-folded name.
    std::map<std::pair<std::string, std::u32string>, std::string> FirstSeen;
    for (const std::filesystem::path& File : Files) {
        std::ifstream Input(File, std::ios::binary);
        if (!Input) {
            throw ENameListError(File.string() + ": cannot be read");
        }
        const std::string Category = ReadCategory(File, Input);
        std::string Name;
        for (int Line = 2; std::getline(Input, Name); ++Line) {
            const auto [Seen, New] =
                FirstSeen.try_emplace({Category, CheckName(File, Line, Name)},
                                      File.string() + ":" + std::to_string(Line));
            if (!New) {
                Fail(File, Line,
                     "name \"" + Name + "\" stands twice in category " + Category + " (first at " +
                         Seen->second + ")");
            }
            Entries.push_back({Category, Name});
        }
        if (Input.bad()) {
            throw ENameListError(File.string() + ": cannot be read");
        }
    }
    return Entries;
}
