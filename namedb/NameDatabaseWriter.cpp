#include "namedb/NameDatabaseWriter.h"

#include "db/SqliteHandle.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace {

// The database under construction: a file beside the target and its rollback journal,
// removed when this goes out of scope. Once renamed into place nothing is left to remove.
class TTemporaryDatabase {
public:
    explicit TTemporaryDatabase(std::filesystem::path FilePath)
        : Path(std::move(FilePath)) {
        Remove();
    }
    ~TTemporaryDatabase() { Remove(); }
    TTemporaryDatabase(const TTemporaryDatabase&) = delete;
    TTemporaryDatabase& operator=(const TTemporaryDatabase&) = delete;

    const std::filesystem::path Path;

private:
    void Remove() const noexcept {
        std::error_code Ignored;
        std::filesystem::remove(Path, Ignored);
        std::filesystem::remove(Path.string() + "-journal", Ignored);
    }
};

[[noreturn]] void Fail(sqlite3* Connection, const std::filesystem::path& Path) {
    throw std::runtime_error(Path.string() + ": " + sqlite3_errmsg(Connection));
}

void BindText(sqlite3* Connection, const std::filesystem::path& Path, sqlite3_stmt* Statement,
              int Parameter, const std::string& Text) {
    if (sqlite3_bind_text(Statement, Parameter, Text.data(), static_cast<int>(Text.size()),
                          SQLITE_STATIC) != SQLITE_OK) {
        Fail(Connection, Path);
    }
}

} // namespace

void WriteNameDatabase(const std::vector<TNameEntry>& Entries,
                       const std::filesystem::path& Target) {
    TTemporaryDatabase Temporary(Target.string() + ".part");
    const std::string Path = Temporary.Path.string();
    {
        sqlite3* Opened = nullptr;
        const int Result = sqlite3_open_v2(Path.c_str(), &Opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        TSqliteConnectionHandle Connection(Opened);
        if (Result != SQLITE_OK) {
            if (Opened == nullptr) {
                throw std::runtime_error(Path + ": " + sqlite3_errstr(Result));
            }
            Fail(Opened, Path);
        }
        const std::string Schema = std::string("PRAGMA journal_mode = DELETE; BEGIN; ") +
                                   NameTableSql + "; " + NameIndexSql + ";";
        if (sqlite3_exec(Opened, Schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(Opened, Path);
        }
        sqlite3_stmt* Prepared = nullptr;
        const int PrepareResult = sqlite3_prepare_v2(Opened, InsertNameSql, -1, &Prepared, nullptr);
        TSqliteStatementHandle Insert(Prepared);
        if (PrepareResult != SQLITE_OK) {
            Fail(Opened, Path);
        }
        for (const TNameEntry& Entry : Entries) {
            BindText(Opened, Path, Prepared, 1, Entry.Category);
            BindText(Opened, Path, Prepared, 2, Entry.Name);
            if (sqlite3_step(Prepared) != SQLITE_DONE || sqlite3_reset(Prepared) != SQLITE_OK) {
                Fail(Opened, Path);
            }
        }
        Insert.reset();
        if (sqlite3_exec(Opened, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(Opened, Path);
        }
        if (sqlite3_close(Connection.release()) != SQLITE_OK) {
            throw std::runtime_error(Path + ": the database did not close");
        }
    }
    std::filesystem::rename(Temporary.Path, Target);
}
