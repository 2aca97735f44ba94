// A libFuzzer target: each input is written as the name database, which is then opened and
// picked from in every category, as the window does. Failures of the program's own kinds are
// expected and swallowed; a crash, a hang or a sanitizer report is a fault.

#include "db/SqliteDatabase.h"
#include "names/Names.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <stdlib.h>
#include <string>

namespace {

// One temporary folder for the whole run, removed at exit.
class TFuzzFolder {
public:
    TFuzzFolder() {
        std::string Template =
            (std::filesystem::temp_directory_path() / "tavrilo-fuzz-XXXXXX").string();
        if (mkdtemp(Template.data()) == nullptr) {
            std::abort();
        }
        Path = Template;
    }
    ~TFuzzFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(Path, Ignored);
    }
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    std::filesystem::path Path;
};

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const TFuzzFolder Folder;
    PutDatabase(Folder.Path, Data, Size);
    try {
        TSqliteDatabase Database((Folder.Path / NameDatabaseFileName).string());
        for (int Index = 0; Index < static_cast<int>(NameCategories.size()); ++Index) {
            // The same draws for the same input, so that a fault found can be reproduced.
            sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, 5, nullptr);
            try {
                PickName(&Database, Index);
            } catch (const std::exception&) {
                // A failed pick: the window shows its message and goes on.
            }
        }
    } catch (const std::exception&) {
        // A failed opening: the window shows its message and goes on without a database.
    }
    return 0;
}
