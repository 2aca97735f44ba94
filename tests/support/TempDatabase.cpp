#include "TempDatabase.h"

#include <cerrno>
#include <sqlite3.h>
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

void TempFolderTest::RunSql(const std::string& Path, const std::string& Sql) {
    sqlite3* Connection = nullptr;
    ASSERT_EQ(sqlite3_open(Path.c_str(), &Connection), SQLITE_OK) << Path;
    char* Error = nullptr;
    const int Result = sqlite3_exec(Connection, Sql.c_str(), nullptr, nullptr, &Error);
    const std::string Message = Error != nullptr ? Error : "";
    sqlite3_free(Error);
    sqlite3_close(Connection);
    ASSERT_EQ(Result, SQLITE_OK) << Message;
}
