#include "TempDatabase.h"

#include <cerrno>
#include <sqlite3.h>
#include <stdexcept>
#include <stdlib.h>

TempFolderTest::TempFolderTest() {
    std::string Template = (std::filesystem::temp_directory_path() / "tavrilo-XXXXXX").string();
    if (mkdtemp(Template.data()) == nullptr) {
        throw std::filesystem::filesystem_error("mkdtemp", Template,
                                                std::error_code(errno, std::generic_category()));
    }
    Folder = Template;
}

TempFolderTest::~TempFolderTest() {
    std::error_code Ignored;
    std::filesystem::remove_all(Folder, Ignored);
}

std::string TempFolderTest::PathOf(const std::string& File) const {
    return (Folder / File).string();
}

void RunSql(const std::filesystem::path& Database, const std::string& Sql) {
    sqlite3* Connection = nullptr;
    int Result = sqlite3_open(Database.c_str(), &Connection);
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
