#include "namedb/NameText.h"

#include <algorithm>

namespace {

bool IsVowel(char Letter) {
    return std::string_view("aeiouy").find(Letter) != std::string_view::npos;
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

bool IsPlainLetter(char32_t CodePoint) {
    return (CodePoint >= U'A' && CodePoint <= U'Z') || (CodePoint >= U'a' && CodePoint <= U'z');
}

std::string FoldCase(std::string_view Text) {
    std::string Folded(Text);
    for (char& Letter : Folded) {
        if (Letter >= 'A' && Letter <= 'Z') {
            Letter = static_cast<char>(Letter - 'A' + 'a');
        }
    }
    return Folded;
}

std::string FoldWord(std::string_view Word) {
    std::string Folded = FoldCase(Word);
    std::erase(Folded, '\'');
    return Folded;
}

std::vector<std::string> FoldedWords(std::string_view Name) {
    std::vector<std::string> Words;
    std::size_t Start = 0;
    while (Start <= Name.size()) {
        const std::size_t End = std::min(Name.find(' ', Start), Name.size());
        if (End > Start) {
            Words.push_back(FoldWord(Name.substr(Start, End - Start)));
        }
        Start = End + 1;
    }
    return Words;
}

std::vector<std::string> EndingForms(const std::string& Folded) {
    constexpr std::size_t ShortestStem = 3;
    std::vector<std::string> Forms = {Folded};
    const auto StemBefore = [&](std::string_view Ending) -> std::optional<std::string> {
        if (Folded.size() < ShortestStem + Ending.size() || !Folded.ends_with(Ending)) {
            return std::nullopt;
        }
        return Folded.substr(0, Folded.size() - Ending.size());
    };
    if (const auto Stem = StemBefore("s"); Stem && !Stem->ends_with('s')) {
        Forms.push_back(*Stem);
    }
    if (const auto Stem = StemBefore("es");
        Stem && (Stem->ends_with('s') || Stem->ends_with('x') || Stem->ends_with('z') ||
                 Stem->ends_with("ch") || Stem->ends_with("sh"))) {
        Forms.push_back(*Stem);
    }
    for (const std::string_view Ending : {std::string_view("y"), std::string_view("ie")}) {
        const auto Stem = StemBefore(Ending);
        if (!Stem) {
            continue;
        }
        Forms.push_back(*Stem);
        Forms.push_back(*Stem + 'e');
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
