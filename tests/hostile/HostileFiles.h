#pragma once

#include "db/SqliteDatabase.h"
#include "support/TempDatabase.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

/// Who holds the name database locked while the program uses it.
enum class TLockHolder {
    Nobody,
    /// Another connection holds an exclusive lock from before the database is opened.
    OtherBeforeOpen,
    /// Another connection takes an exclusive lock after the database has been opened.
    OtherAfterOpen,
    /// Another process holds the file from before the database is opened (Windows, where its
    /// locks and sharing modes bind every other program): in an exclusive SQLite transaction,
    /// open with no sharing, or with every byte locked.
    OtherProcessTransaction,
    OtherProcessNoSharing,
    OtherProcessLockedBytes,
};

/// One hostile name database and what the program makes of it.
///
/// Picks has one letter per category index 0 to 9: 'N' a name is delivered, '-' no name and no
/// failure, 'E' the pick fails, '?' any of the three. A case of damage that the program cannot
/// tell (AnyOutcome) leaves the opening and every pick to SQLite's reading of the damaged
/// file, which changes with its releases: the table promises for it only that each opening and
/// each pick ends in bounded time with one of those outcomes and that the files stay as they
/// were.
struct THostileCase {
    /// Letters and digits only: it names the test.
    std::string Name = {};
    /// Puts the file (and any companion files) at the given path; empty for the missing file.
    std::function<void(const std::filesystem::path& Database)> Make = {};
    /// Whether opening the file succeeds; no value when either outcome may come.
    std::optional<bool> Opens = true;
    std::string Picks = {};
    /// A text that the message of every failure (the opening's, or else each pick's) contains.
    std::string Error = {};
    /// The names an 'N' may deliver, byte for byte; empty when any text may come.
    std::vector<std::string> Names = {};
    TLockHolder Lock = TLockHolder::Nobody;
};

/// The outcomes of a case of damage that the program cannot tell: any opening, any pick.
inline constexpr const char* AnyOutcome = "??????????";

/// The seed of SQLite's random generator for the table's outcomes.
inline constexpr int DrawSeed = 5;

/// Seeds SQLite's random generator (shared by every connection of the process) with DrawSeed,
/// so that the next pick draws as it did when the table was written.
void SeedDraws();

/// Shows a case by its name in test output.
void PrintTo(const THostileCase& Case, std::ostream* Stream);

/// The table of hostile name databases.
std::vector<THostileCase> HostileCases();

/// Writes the small valid name database that the damaged cases start from: the shipped schema,
/// eight names in each of the nine category words, 512-byte pages.
void MakeNameFixture(const std::filesystem::path& Database);

/// The entries of a folder by name, each with its bytes (directories as "<directory>").
using TFolderContents = std::map<std::string, std::string>;

/// Every entry of Folder with its bytes.
TFolderContents FolderContents(const std::filesystem::path& Folder);

/// Whether After keeps every entry of Before with the same bytes and adds nothing but what
/// SQLite makes beside a database in WAL mode that it reads: the shared-memory index
/// "tavrilo.db3-shm" and an empty "tavrilo.db3-wal".
bool KeepsEveryFile(const TFolderContents& Before, const TFolderContents& After);

/// Whether Folder, once the program has used the case's file, still holds what it held Before:
/// every file kept, byte for byte (KeepsEveryFile); for the missing file, nothing but the empty
/// file that opening it creates.
bool LeftAsItWas(const THostileCase& Case, const TFolderContents& Before,
                 const std::filesystem::path& Folder);

/// An exclusive lock on a database, held by a connection of its own from construction to
/// destruction. Throws std::runtime_error when the lock cannot be taken.
class TExclusiveLock {
public:
    explicit TExclusiveLock(const std::filesystem::path& Database);

private:
    TSqliteDatabase Connection;
};

#ifdef _WIN32
/// Another process holding a database as Holder (one of the OtherProcess kinds) says, from
/// construction, once it holds it, to destruction. Throws std::runtime_error when the process
/// cannot be started or cannot take the file.
class TLockingProcess {
public:
    TLockingProcess(const std::filesystem::path& Database, TLockHolder Holder);
    ~TLockingProcess();

    TLockingProcess(const TLockingProcess&) = delete;
    TLockingProcess& operator=(const TLockingProcess&) = delete;

private:
    /// Tells the process to let go and waits (up to ten seconds) for its end.
    void Release() noexcept;

    // Windows handles: the process, and the write end of its standard input.
    void* Process = nullptr;
    void* Input = nullptr;
};
#endif

/// The case's file as others hold it while the program uses it (its Lock): what they take before
/// the opening, from construction, and what they take after it, from OpeningDone; until
/// destruction.
class TOtherHolders {
public:
    TOtherHolders(std::filesystem::path Database, TLockHolder Holder);

    /// Called once the program has opened the file, or failed to.
    void OpeningDone();

private:
    std::filesystem::path Database;
    TLockHolder Holder;
    std::optional<TExclusiveLock> Lock;
#ifdef _WIN32
    std::optional<TLockingProcess> Process;
#endif
};
