// A libFuzzer target: each input is written as the name database, which is then opened and
// picked from in every category, as the window does. Failures of the program's own kinds are
// expected and swallowed; a crash, a hang or a sanitizer report is a fault.

#include "db/SqliteDatabase.h"
#include "names/Names.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace {

// Starts the folder afresh with Bytes as the only file: companion files (WAL, shared memory,
// journal) of the previous input would otherwise be read with this one.
void PutDatabase(const std::filesystem::path& Folder, const std::uint8_t* Bytes, std::size_t Size) {
    for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
        std::filesystem::remove_all(Entry.path());
    }
    std::ofstream Stream(Folder / NameDatabaseFileName, std::ios::binary);
    Stream.write(reinterpret_cast<const char*>(Bytes), static_cast<std::streamsize>(Size));
    if (!Stream) {
        std::abort();
    }
}

// The outcome of each category for the current input. Nothing reads it: volatile keeps the
// compiler from folding the branches that note it.
volatile char Outcomes[NameCategories.size()];

// Picks once from category Index, as a click on Generate does. The system's SQLite carries no
// coverage instrumentation, so libFuzzer sees only this program's code: each category notes
// its outcome (a name, an empty name, no name, a failure) at a place of its own, so that an
// input which changes any category's outcome counts as new.
template <int Index> void PickFrom(TSqliteDatabase& Database) {
    // The same draws for the same input, so that a fault found can be reproduced.
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, 5, nullptr);
    try {
        const std::optional<std::string> Name = PickName(&Database, Index);
        if (!Name) {
            Outcomes[Index] = 'n';
        } else if (Name->empty()) {
            Outcomes[Index] = 'e';
        } else {
            Outcomes[Index] = 'N';
        }
    } catch (const std::exception&) {
        // A failed pick: the window shows its message and goes on.
        Outcomes[Index] = 'E';
    }
}

template <int... Indexes>
void PickFromEach(TSqliteDatabase& Database, std::integer_sequence<int, Indexes...>) {
    (PickFrom<Indexes>(Database), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    // One temporary folder for the whole run, removed at exit.
    static const TTempFolder Folder;
    PutDatabase(Folder.Path(), Data, Size);
    try {
        TSqliteDatabase Database((Folder.Path() / NameDatabaseFileName).string());
        PickFromEach(Database, std::make_integer_sequence<int, NameCategories.size()>());
    } catch (const std::exception&) {
        // A failed opening: the window shows its message and goes on without a database.
    }
    return 0;
}
