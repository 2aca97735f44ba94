#include "namedb/NameList.h"

#include "namedb/NameText.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view HeaderStart = "Category: ";
constexpr char CommentStart = '#';

[[noreturn]] void Fail(const std::filesystem::path& File, int Line, const std::string& Reason) {
    throw ENameListError(File.string() + ":" + std::to_string(Line) + ": " + Reason);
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

std::vector<TListedName> ReadNameLists(const std::vector<std::filesystem::path>& Files) {
    std::vector<TListedName> Names;
    // Where each name was first seen, by category word and case-folded name.
    std::map<std::pair<std::string, std::u32string>, std::string> FirstSeen;
    for (const std::filesystem::path& File : Files) {
        std::ifstream Input(File, std::ios::binary);
        if (!Input) {
            throw ENameListError(File.string() + ": cannot be read");
        }
        const std::string Category = ReadCategory(File, Input);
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
    }
    return Names;
}
