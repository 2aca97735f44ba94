// tavrilo-makedb: builds the name database from the name lists.
//
// Usage: tavrilo-makedb DATABASE LIST...
// Reads every name list, checks its rules and writes DATABASE. On a broken rule it writes
// nothing, reports the file and line on the standard error and exits with status 1.

#include "namedb/NameDatabaseWriter.h"
#include "namedb/NameList.h"

#include <exception>
#include <iostream>

int main(int Count, char* Arguments[]) {
    if (Count < 3) {
        std::cerr << "usage: tavrilo-makedb DATABASE LIST...\n";
        return 2;
    }
    try {
        const std::vector<std::filesystem::path> Lists(Arguments + 2, Arguments + Count);
        WriteNameDatabase(ReadNameLists(Lists), Arguments[1]);
    } catch (const std::exception& Error) {
        std::cerr << "tavrilo-makedb: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
