#include "TempDatabase.h"

#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>

TempFolderTest::TempFolderTest() {
    // A name drawn at random; creating the folder fails when it stands there already.
    std::random_device Random;
    const std::filesystem::path Temp = std::filesystem::temp_directory_path();
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const std::filesystem::path Candidate = Temp / ("tavrilo-" + std::to_string(Random()));
        if (std::filesystem::create_directory(Candidate)) {
            Folder = Candidate;
            return;
        }
    }
    throw std::filesystem::filesystem_error("no new temporary folder", Temp,
                                            std::make_error_code(std::errc::file_exists));
}

TempFolderTest::~TempFolderTest() {
    std::error_code Ignored;
    // A read-only file cannot be removed on Windows: give every entry its write permission back.
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder, Ignored)) {
        std::filesystem::permissions(Entry.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, Ignored);
    }
    std::filesystem::remove_all(Folder, Ignored);
}

CurrentFolderTest::CurrentFolderTest()
    : Previous(std::filesystem::current_path()) {
    std::filesystem::current_path(Folder);
}

CurrentFolderTest::~CurrentFolderTest() {
    std::error_code Ignored;
    std::filesystem::current_path(Previous, Ignored);
}

std::string TempFolderTest::PathOf(const std::string& File) const {
    return (Folder / File).string();
}

std::string Utf8Path(const std::filesystem::path& Path) {
    const std::u8string Text = Path.u8string();
    return {Text.begin(), Text.end()};
}

void RunSql(const std::filesystem::path& Database, const std::string& Sql) {
    sqlite3* Connection = nullptr;
    int Result = sqlite3_open(Utf8Path(Database).c_str(), &Connection);
    char* Error = nullptr;
    if (Result == SQLITE_OK) {
        Result = sqlite3_exec(Connection, Sql.c_str(), nullptr, nullptr, &Error);
    }
    const std::string Message = Error != nullptr ? Error : sqlite3_errmsg(Connection);
    sqlite3_free(Error);
    sqlite3_close(Connection);
    if (Result != SQLITE_OK) {
        throw std::runtime_error(Message + " in: " + Sql);
    }
}
