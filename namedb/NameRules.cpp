/*
 * Reads the extra coat words and checks the rules that span many names, and then the size of each
 * category. CheckNameRules runs four checks over the names in the order ReadNameLists returned
 * them. Each check throws ENameListError at the first name at fault, so a later check only sees
 * lists that pass the earlier ones. List order also decides which of two clashing names is
 * reported, and that is the later one. CheckListSizes runs on its own and counts names per
 * category word.
 */
#include "namedb/NameRules.h"

#include "namedb/NameText.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

namespace {

std::string PlaceOf(const TListedName& Name) {
    return Name.File.string() + ":" + std::to_string(Name.Line);
}

// Messages read as the place, then name "Onyx", then Reason, so every Reason is worded to follow
// the quoted name.
[[noreturn]] void Fail(const TListedName& Name, const std::string& Reason) {
    throw ENameListError(PlaceOf(Name) + ": name \"" + Name.Entry.Name + "\" " + Reason);
}

void CheckOtherCoats(const std::vector<TListedName>& Names,
                     const std::vector<std::string>& OtherCoats) {
    // Keyed by the folded word, so a lookup ignores case and apostrophes; the value keeps the coat
    // file's spelling for the message. When two coat words fold alike, emplace keeps the first.
    std::map<std::string, std::string> Coats;
    for (const std::string& Coat : OtherCoats) {
        Coats.emplace(FoldWord(Coat), Coat);
    }
    for (const TListedName& Name : Names) {
        for (const std::string& Word : FoldedWords(Name.Entry.Name)) {
            // Only the name's word is reduced, not the coat word: with the coat Dun, the word Duns
            // yields duns and dun, and dun is found.
            for (const std::string& Form : EndingForms(Word)) {
                if (const auto Coat = Coats.find(Form); Coat != Coats.end()) {
                    Fail(Name, "holds the coat colour \"" + Coat->second +
                                   "\", which is none of the categories");
                }
            }
        }
    }
}

// Name folded as a whole: its words folded and joined without the spaces between them.
std::string FoldedName(std::string_view Name) {
    // Red Rum folds to redrum, the same as Redrum, so the two clash as variants.
    const std::vector<std::string> Words = FoldedWords(Name);
    return std::accumulate(Words.begin(), Words.end(), std::string());
}

void CheckVariants(const std::vector<TListedName>& Names) {
    // The name each form was first seen in.
    std::map<std::string, const TListedName*> Owners;
    for (const TListedName& Name : Names) {
        for (const std::string& Form : EndingForms(FoldedName(Name.Entry.Name))) {
            // Owner->second == &Name when this name already gave the same form, which is no clash.
            // For example, Dot owns dot, and a later Dotty yields dotty, dott, dotte and dot, so
            // it fails on dot. A name spelled alike in two categories also fails here, because
            // each name's first form is the whole folded name.
            const auto [Owner, New] = Owners.try_emplace(Form, &Name);
            if (!New && Owner->second != &Name) {
                Fail(Name, "is a variant of \"" + Owner->second->Entry.Name + "\" (" +
                               PlaceOf(*Owner->second) + "); keep one of the two");
            }
        }
    }
}

// Whether the letter at Position of Longer, which is Shorter with that one letter put in (when
// Longer is longer) or changed, is one that a listener hears: a consonant inside the name put in
// beside other letters, or changed for another consonant, is.
bool HeardApart(const std::string& Longer, const std::string& Shorter, std::size_t Position) {
    const auto IsConsonant = [](char Letter) {
        return std::string_view("aeiouy").find(Letter) == std::string_view::npos;
    };
    // The first and last letters never count as heard, nor does a vowel, y included. Amber and
    // Ember differ at 0, and Clove and Clover differ at clover's last letter.
    if (Position == 0 || Position + 1 >= Longer.size() || !IsConsonant(Longer[Position])) {
        return false;
    }
    // A changed letter: Magpie and Maggie differ at 3, where p becomes g, both consonants, so they
    // are heard apart.
    if (Longer.size() == Shorter.size()) {
        return IsConsonant(Shorter[Position]);
    }
    // Put in beside the same letter, it only doubles it.
    return Longer[Position - 1] != Longer[Position] && Longer[Position + 1] != Longer[Position];
}

// Whether two folded names sound alike: one letter changed, put in or taken out makes one the
// other, and that letter is not one a listener hears.
bool SoundAlike(const std::string& First, const std::string& Second) {
    const bool FirstLonger = First.size() >= Second.size();
    const std::string& Longer = FirstLonger ? First : Second;
    const std::string& Shorter = FirstLonger ? Second : First;
    // Equal folded names are left to CheckVariants, which CheckNameRules runs earlier and which
    // rejects them.
    if (Longer == Shorter) {
        return false;
    }
    if (Longer.size() == Shorter.size()) {
        std::size_t Differences = 0;
        std::size_t Position = 0;
        for (std::size_t At = 0; At < Longer.size(); ++At) {
            if (Longer[At] != Shorter[At]) {
                ++Differences;
                Position = At;
            }
        }
        return Differences == 1 && !HeardApart(Longer, Shorter, Position);
    }
    if (Longer.size() != Shorter.size() + 1) {
        return false;
    }
    // Tries each position of Longer as the inserted letter. For bella and bela, position 2 fits
    // (be + la), but the l stands beside another l, so the names sound alike. For coral and coal,
    // only position 2 fits, and the r there is heard.
    for (std::size_t Position = 0; Position < Longer.size(); ++Position) {
        if (Longer.compare(0, Position, Shorter, 0, Position) == 0 &&
            Longer.compare(Position + 1, std::string::npos, Shorter, Position) == 0 &&
            !HeardApart(Longer, Shorter, Position)) {
            return true;
        }
    }
    return false;
}

void CheckSoundAlikes(const std::vector<TListedName>& Names) {
    // Folded once up front, because each name is compared with every earlier one in n(n-1)/2
    // tests.
    std::vector<std::string> Folded;
    for (const TListedName& Name : Names) {
        Folded.push_back(FoldedName(Name.Entry.Name));
    }
    // The name reported is the later one, paired with the first earlier name it sounds like.
    for (std::size_t Later = 0; Later < Names.size(); ++Later) {
        for (std::size_t Earlier = 0; Earlier < Later; ++Earlier) {
            if (SoundAlike(Folded[Earlier], Folded[Later])) {
                Fail(Names[Later], "sounds like \"" + Names[Earlier].Entry.Name + "\" (" +
                                       PlaceOf(Names[Earlier]) +
                                       "), one letter apart; keep one of the two");
            }
        }
    }
}

void CheckWordShares(const std::vector<TListedName>& Names) {
    // Totals count one-word names too, so they raise the allowed count without counting against
    // it.
    std::map<std::string, int> Totals;
    for (const TListedName& Name : Names) {
        ++Totals[Name.Entry.Category];
    }
    // By category, end ("start" or "end") and folded word, the names seen so far.
    std::map<std::tuple<std::string, std::string, std::string>, int> Counts;
    for (const TListedName& Name : Names) {
        const std::vector<std::string> Words = FoldedWords(Name.Entry.Name);
        if (Words.size() < 2) {
            continue;
        }
        const int Total = Totals[Name.Entry.Category];
        // A word that one name alone has is not shared, however short the list.
        const int Most = std::max(1, Total * MaxWordShare / 100);
        // Start and end use separate keys, so a name like Bo Bo adds one to each count, never two
        // to one.
        for (const auto& [End, Word] :
             {std::pair{"start", Words.front()}, std::pair{"end", Words.back()}}) {
            const int Count = ++Counts[{Name.Entry.Category, End, Word}];
            // Counts grow in list order, so the name that takes a word from Most to Most + 1 is
            // the one reported.
            if (Count > Most) {
                Fail(Name, "makes " + std::to_string(Count) + " of the " + std::to_string(Total) +
                               " names of " + Name.Entry.Category + " that " + End +
                               " with the word \"" + Word + "\"; at most " +
                               std::to_string(MaxWordShare) + " % (" + std::to_string(Most) +
                               ") may");
            }
        }
    }
}

} // namespace

std::vector<std::string> ReadOtherCoats(const std::filesystem::path& File) {
    std::ifstream Input(File, std::ios::binary);
    if (!Input) {
        throw ENameListError(File.string() + ": cannot be read");
    }
    // Black White gives black and white, so a coat word may be no part of any category word.
    std::set<std::string> CategoryParts;
    for (const std::string_view Category : CategoryWords) {
        for (std::string& Part : FoldedWords(Category)) {
            CategoryParts.insert(std::move(Part));
        }
    }
    std::vector<std::string> Coats;
    std::string Word;
    for (int Line = 1; std::getline(Input, Word); ++Line) {
        // Unlike in a name list, comment lines may stand anywhere here.
        if (Word.starts_with('#')) {
            continue;
        }
        const std::string Place = File.string() + ":" + std::to_string(Line) + ": ";
        const auto IsLetter = [](char Byte) {
            return IsPlainLetter(static_cast<unsigned char>(Byte));
        };
        // An empty line fails, and so does an apostrophe. In binary mode a line ending in a
        // carriage return keeps it, so that line fails too.
        if (Word.empty() || !std::ranges::all_of(Word, IsLetter)) {
            throw ENameListError(Place + "\"" + Word + "\" is not one word of the letters A to Z");
        }
        if (CategoryParts.contains(FoldWord(Word))) {
            throw ENameListError(Place + "\"" + Word + "\" is a word of a category");
        }
        // Kept as written; folding happens in CheckOtherCoats. A word listed twice is kept twice.
        Coats.push_back(Word);
    }
    // Reaching end of file sets eof and fail, not bad, so only a read error throws here.
    if (Input.bad()) {
        throw ENameListError(File.string() + ": cannot be read");
    }
    return Coats;
}

void CheckNameRules(const std::vector<TListedName>& Names,
                    const std::vector<std::string>& OtherCoats) {
    CheckOtherCoats(Names, OtherCoats);
    CheckVariants(Names);
    CheckSoundAlikes(Names);
    CheckWordShares(Names);
}

void CheckListSizes(const std::vector<TListedName>& Names) {
    for (const std::string_view Category : CategoryWords) {
        int Count = 0;
        std::vector<std::filesystem::path> Files;
        for (const TListedName& Name : Names) {
            if (Name.Entry.Category == Category) {
                ++Count;
                if (std::ranges::find(Files, Name.File) == Files.end()) {
                    Files.push_back(Name.File);
                }
            }
        }
        // Every category but Female also has the bound MostCoatNames.
        const bool Capped = Category != NameCategories[FemaleCategory].Label;
        const int Fewest = Capped ? FewestCoatNames : FewestMareNames;
        // A category with no names passes. A lone list brown.txt holding 7 Brown names fails with
        // "category Brown holds 7 names; it must hold 10 to 150".
        if (Count == 0 || (Count >= Fewest && (!Capped || Count <= MostCoatNames))) {
            continue;
        }
        std::string Places;
        for (const std::filesystem::path& File : Files) {
            Places += (Places.empty() ? "" : ", ") + File.string();
        }
        throw ENameListError(
            Places + ": category " + std::string(Category) + " holds " + std::to_string(Count) +
            (Count == 1 ? " name" : " names") + "; it must hold " +
            (Capped ? std::to_string(Fewest) + " to " + std::to_string(MostCoatNames)
                    : "at least " + std::to_string(Fewest)));
    }
}
