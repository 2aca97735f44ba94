// tavrilo-makedb: builds the name database from the name lists.
//
// Usage: tavrilo-makedb DATABASE OTHER-COATS LIST...
// Reads the coat colour words that are none of the categories from OTHER-COATS and every name
// list, checks their rules and writes DATABASE. On a broken rule it writes nothing, reports the
// file and line on the standard error and exits with status 1.

#include "namedb/NameDatabaseWriter.h"
#include "namedb/NameList.h"
#include "namedb/NameRules.h"

#include <exception>
#include <iostream>

int main(int Count, char* Arguments[]) {
    if (Count < 4) {
        std::cerr << "usage: tavrilo-makedb DATABASE OTHER-COATS LIST...\n";
        return 2;
    }
    try {
        const std::vector<std::string> OtherCoats = ReadOtherCoats(Arguments[2]);
        const std::vector<TListedName> Names =
            ReadNameLists(std::vector<std::filesystem::path>(Arguments + 3, Arguments + Count));
        CheckNameRules(Names, OtherCoats);
        CheckListSizes(Names);
        std::vector<TNameEntry> Entries;
        Entries.reserve(Names.size());
        for (const TListedName& Name : Names) {
            Entries.push_back(Name.Entry);
        }
        WriteNameDatabase(Entries, Arguments[1]);
    } catch (const std::exception& Error) {
        std::cerr << "tavrilo-makedb: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
