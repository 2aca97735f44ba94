#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Whether CodePoint is one of the letters A to Z, capital or small.
bool IsPlainLetter(char32_t CodePoint);

/// Text with the capitals A to Z written small.
std::string FoldCase(std::string_view Text);

/// Word folded for comparison: letter case folded as FoldCase does and apostrophes dropped.
/// Word is one word of a name, so it holds no space.
std::string FoldWord(std::string_view Word);

/// The words of Name, split at spaces, each folded as FoldWord does; empty words are left
/// out.
std::vector<std::string> FoldedWords(std::string_view Name);

/// The forms under which a folded word or name counts as the same as another: Folded itself,
/// and Folded with one plural or diminutive ending taken off, when at least three letters
/// stay: -s (not after s), -es (after s, x, z, ch or sh), -y and -ie. A stem left by -y or -ie
/// also counts as it stood before the ending was added: with a doubled last consonant
/// undoubled (dotty as dot) and with a dropped e put back (smoky as smoke).
std::vector<std::string> EndingForms(const std::string& Folded);
