#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The code points of Text, or nothing when Text is not valid UTF-8 (a stray or missing
/// continuation byte, an overlong form, a surrogate or a value beyond U+10FFFF).
std::optional<std::u32string> DecodeUtf8(std::string_view Text);

/// CodePoint with the capitals of ASCII and Latin-1 (A to Z, À to Þ without ×) folded to small
/// letters; every other code point unchanged.
char32_t FoldCase(char32_t CodePoint);

/// Word folded for comparison: letter case folded as FoldCase does, the accented letters of
/// Latin-1 and œ written as their plain letters (é as e, æ as ae, ß as ss), and apostrophes
/// dropped. Word is one word of a name, so it holds no space.
std::u32string FoldWord(std::u32string_view Word);

/// The words of Name, split at spaces and hyphens, each folded as FoldWord does; empty words
/// are left out.
std::vector<std::u32string> FoldedWords(std::u32string_view Name);

/// The forms under which a folded word or name counts as the same as another: Folded itself,
/// and Folded with one plural or diminutive ending taken off, when at least three letters
/// stay: -s (not after s), -es (after s, x, z, ch or sh), -y and -ie. A stem left by -y or -ie
/// also counts as it stood before the ending was added: with a doubled last consonant
/// undoubled (dotty as dot) and with a dropped e put back (smoky as smoke).
std::vector<std::u32string> EndingForms(const std::u32string& Folded);

/// Text encoded as UTF-8.
std::string EncodeUtf8(std::u32string_view Text);
