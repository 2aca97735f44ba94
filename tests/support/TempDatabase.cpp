#include "TempDatabase.h"

#include <sqlite3.h>
#include <stdexcept>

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
