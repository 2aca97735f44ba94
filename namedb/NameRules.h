#pragma once

#include "namedb/NameList.h"

#include <filesystem>
#include <string>
#include <vector>

/// The largest share, in per cent, of a category's names that may start with one word, or
/// end with one word.
inline constexpr int MaxWordShare = 10;

/// The fewest and the most names a coat colour's category may hold. A list ends where its good
/// names end, which for a patched coat comes far sooner than for mares' names: the blind reads
/// found eleven good names for Black White. Each click shows a name not shown yet in its round,
/// so ten names still give ten clicks without a repeat.
inline constexpr int FewestCoatNames = 10;
inline constexpr int MostCoatNames = 150;
/// The fewest names Female may hold; it has no upper bound.
inline constexpr int FewestMareNames = 100;

/// Reads the coat colour words that are none of the categories from File: one word of the
/// letters A to Z on each line; lines starting with "#" are comments.
///
/// Throws ENameListError, naming the file and line, when File cannot be read, and for a line
/// that is not one word of the letters A to Z or whose word, folded as FoldWord does, is a
/// word of a category word (of "Black White": Black, White).
std::vector<std::string> ReadOtherCoats(const std::filesystem::path& File);

/// Checks the rules that look at many names at once, over Names as ReadNameLists returns
/// them. Words are compared folded as FoldWord does; names with their spaces and apostrophes
/// left out as well.
///
/// Throws ENameListError, naming the file and line of the name at fault, for
/// - a name holding a word that, or one of whose EndingForms, is a word of OtherCoats;
/// - a name of which an EndingForms form is a form of another name, in any category (the
///   message names the other's file and line too);
/// - a name one letter apart from another name, in any category: one letter changed, put in or
///   taken out makes one the other (Clove and Clover, Amber and Ember, Nyx and Onyx), unless
///   that letter is a consonant inside both names changed for another consonant, or one put in
///   between two other letters (Magpie and Maggie, Coal and Coral are heard apart; Bela and
///   Bella are not). The message names the other's file and line too;
/// - a category in which more than MaxWordShare per cent of the names start with one word,
///   or end with one word, counting the names of two or more words (a one-word name is left
///   out: its word is the name, not a part shared with others); one name alone is never over
///   the share. The name at fault is the first one over it.
void CheckNameRules(const std::vector<TListedName>& Names,
                    const std::vector<std::string>& OtherCoats);

/// Checks that each coat colour's category of Names, as ReadNameLists returns them, holds
/// FewestCoatNames to MostCoatNames names, and Female at least FewestMareNames. Throws
/// ENameListError, naming the category's files, for the first category in CategoryWords order that
/// does not.
void CheckListSizes(const std::vector<TListedName>& Names);
