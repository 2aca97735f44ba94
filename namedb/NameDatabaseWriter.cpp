#include "namedb/NameDatabaseWriter.h"

#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"
#include "db/SqliteStatement.h"
#include "db/SqliteTransaction.h"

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

} // namespace

void WriteNameDatabase(const std::vector<TNameEntry>& Entries,
                       const std::filesystem::path& Target) {
    TTemporaryDatabase Temporary(Target.string() + ".part");
    const std::string Path = Temporary.Path.string();
    try {
        TSqliteDatabase Database(Path);
        // The file is written whole before it is renamed into place.
        Database.RunScript("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
        TSqliteTransaction Transaction(Database);
        Database.RunScript(std::string(NameTableSql) + "; " + NameIndexSql);
        TSqliteStatement Insert(Database, InsertNameSql);
        for (const TNameEntry& Entry : Entries) {
            Insert.BindText(1, Entry.Category);
            Insert.BindText(2, Entry.Name);
            Insert.Run();
        }
        Transaction.Commit();
    } catch (const ESqliteException& Error) {
        throw std::runtime_error(Path + ": " + Error.what());
    }
    std::filesystem::rename(Temporary.Path, Target);
}
