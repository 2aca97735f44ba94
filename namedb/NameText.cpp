#include "namedb/NameText.h"

#include <algorithm>
#include <array>

namespace {

// The plain letters of the small letters of Latin-1 from U+00DF (ß) to U+00FF (ÿ), in order;
// "" for ÷.
constexpr std::array<std::u32string_view, 0x21> PlainLatin1 = {
    U"ss", U"a", U"a", U"a", U"a", U"a", U"a", U"ae", U"c", U"e",  U"e",
    U"e",  U"e", U"i", U"i", U"i", U"i", U"d", U"n",  U"o", U"o",  U"o",
    U"o",  U"o", U"",  U"o", U"u", U"u", U"u", U"u",  U"y", U"th", U"y"};

bool IsVowel(char32_t Letter) {
    return std::u32string_view(U"aeiouy").find(Letter) != std::u32string_view::npos;
}

} // namespace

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

char32_t FoldCase(char32_t CodePoint) {
    const bool Capital =
        (CodePoint >= U'A' && CodePoint <= U'Z') ||
        (CodePoint >= U'\u00C0' && CodePoint <= U'\u00DE' && CodePoint != U'\u00D7');
    return Capital ? CodePoint + 0x20 : CodePoint;
}

std::u32string FoldWord(std::u32string_view Word) {
    std::u32string Folded;
    for (const char32_t CodePoint : Word) {
        const char32_t Small = FoldCase(CodePoint);
        if (Small == U'\'') {
            continue;
        }
        if (Small >= U'\u00DF' && Small <= U'\u00FF' && Small != U'\u00F7') {
            Folded += PlainLatin1[Small - U'\u00DF'];
        } else if (Small == U'\u0152' || Small == U'\u0153') {
            Folded += U"oe";
        } else {
            Folded += Small;
        }
    }
    return Folded;
}

std::vector<std::u32string> FoldedWords(std::u32string_view Name) {
    std::vector<std::u32string> Words;
    std::size_t Start = 0;
    while (Start <= Name.size()) {
        const std::size_t End = std::min(Name.find_first_of(U" -\u00A0", Start), Name.size());
        if (End > Start) {
            Words.push_back(FoldWord(Name.substr(Start, End - Start)));
        }
        Start = End + 1;
    }
    return Words;
}

std::vector<std::u32string> EndingForms(const std::u32string& Folded) {
    constexpr std::size_t ShortestStem = 3;
    std::vector<std::u32string> Forms = {Folded};
    const auto StemBefore = [&](std::u32string_view Ending) -> std::optional<std::u32string> {
        if (Folded.size() < ShortestStem + Ending.size() || !Folded.ends_with(Ending)) {
            return std::nullopt;
        }
        return Folded.substr(0, Folded.size() - Ending.size());
    };
    if (const auto Stem = StemBefore(U"s"); Stem && !Stem->ends_with(U's')) {
        Forms.push_back(*Stem);
    }
    if (const auto Stem = StemBefore(U"es");
        Stem && (Stem->ends_with(U's') || Stem->ends_with(U'x') || Stem->ends_with(U'z') ||
                 Stem->ends_with(U"ch") || Stem->ends_with(U"sh"))) {
        Forms.push_back(*Stem);
    }
    for (const std::u32string_view Ending :
         {std::u32string_view(U"y"), std::u32string_view(U"ie")}) {
        const auto Stem = StemBefore(Ending);
        if (!Stem) {
            continue;
        }
        Forms.push_back(*Stem);
        Forms.push_back(*Stem + U'e');
        const std::size_t Size = Stem->size();
        if ((*Stem)[Size - 1] == (*Stem)[Size - 2] && !IsVowel(Stem->back())) {
            Forms.push_back(Stem->substr(0, Size - 1));
        }
    }
    return Forms;
}

std::string EncodeUtf8(std::u32string_view Text) {
    std::string Bytes;
    for (const char32_t CodePoint : Text) {
        if (CodePoint < 0x80) {
            Bytes += static_cast<char>(CodePoint);
        } else if (CodePoint < 0x800) {
            Bytes += static_cast<char>(0xC0 | (CodePoint >> 6));
            Bytes += static_cast<char>(0x80 | (CodePoint & 0x3F));
        } else if (CodePoint < 0x10000) {
            Bytes += static_cast<char>(0xE0 | (CodePoint >> 12));
            Bytes += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
            Bytes += static_cast<char>(0x80 | (CodePoint & 0x3F));
        } else {
            Bytes += static_cast<char>(0xF0 | (CodePoint >> 18));
            Bytes += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
            Bytes += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
            Bytes += static_cast<char>(0x80 | (CodePoint & 0x3F));
        }
    }
    return Bytes;
}
