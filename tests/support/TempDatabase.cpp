/*
 * Gives each test file paths inside its own temporary folder and runs SQL scripts on SQLite files,
 * rethrowing SQLite failures as std::runtime_error.
 */
#include "TempDatabase.h"

#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"

#include <stdexcept>

std::string TempFolderTest::PathOf(const std::string& File) const {
    return (Folder / File).string();
}

std::string Utf8Path(const std::filesystem::path& Path) {
    const std::u8string Text = Path.u8string();
    return {Text.begin(), Text.end()};
}

void RunSql(const std::filesystem::path& Database, const std::string& Sql) {
    try {
        TSqliteDatabase(Utf8Path(Database)).RunScript(Sql);
    } catch (const ESqliteException& Error) {
        // Appending the whole script puts what was being run into the failing test's message.
        throw std::runtime_error(std::string(Error.what()) + " in: " + Sql);
    }
}
