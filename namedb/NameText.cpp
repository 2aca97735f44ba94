/*
 * Folds names for comparison and strips plural and diminutive endings. The functions only handle
 * ASCII letters: any other byte passes through unchanged. Comparisons elsewhere combine them,
 * folding with FoldWord or FoldedWords and then reducing with EndingForms.
 */
#include "namedb/NameText.h"

#include <algorithm>
#include <optional>

namespace {

bool IsVowel(char Letter) {
    return std::string_view("aeiouy").find(Letter) != std::string_view::npos;
}

} // namespace

// Callers pass a byte cast to unsigned char, so a byte of a non-ASCII character is never a letter.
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
    // O'Hara becomes ohara.
    std::erase(Folded, '\'');
    return Folded;
}

std::vector<std::string> FoldedWords(std::string_view Name) {
    std::vector<std::string> Words;
    std::size_t Start = 0;
    while (Start <= Name.size()) {
        const std::size_t End = std::min(Name.find(' ', Start), Name.size());
        // A piece is kept only if it is non-empty, so leading, trailing and doubled spaces add no
        // word. Once End reaches the size, Start passes it and the loop ends.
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
        // Dots stays whole (3 letters would be left only after the s goes), so no form dot is
        // added.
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
        // Size is at least 3 here, so Size - 2 is valid. A doubled vowel is kept, and dott becomes
        // dot.
        if ((*Stem)[Size - 1] == (*Stem)[Size - 2] && !IsVowel(Stem->back())) {
            Forms.push_back(Stem->substr(0, Size - 1));
        }
    }
    return Forms;
}
