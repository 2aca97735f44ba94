#include "HostileFiles.h"

#include "db/SqliteException.h"
#include "namedb/NameDatabaseWriter.h"
#include "names/Names.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string_view>
#include <utility>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string ReadBytes(const std::filesystem::path& File) {
    std::ifstream Stream(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& File, std::string_view Bytes) {
    std::ofstream Stream(File, std::ios::binary | std::ios::trunc);
    Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (!Stream) {
        throw std::runtime_error("Cannot write " + File.string());
    }
}

// Every outcome letter the same: a file on which all ten categories behave alike.
std::string All(char Outcome) {
    return std::string(10, Outcome);
}

// Names in "-- Any --" and "Black" only: the outcome of a table with one row, filed as Black.
constexpr const char* AnyAndBlack = "N-N-------";

// The fixture's names: eight in each category word, such as "Black White 3".
constexpr int NamesPerWord = 8;

// The name that the WAL case holds in its WAL file only.
constexpr const char* WalName = "Black 9";

std::vector<std::string> FixtureNames() {
    std::vector<std::string> Names;
    for (const std::string_view Word : CategoryWords) {
        for (int Number = 1; Number <= NamesPerWord; ++Number) {
            Names.push_back(std::string(Word) + " " + std::to_string(Number));
        }
    }
    return Names;
}

// A table of the shipped schema's column order with one row filed as Black whose name is the
// SQL expression Name. The name column has no type, so every storage class stays as inserted.
auto OneName(std::string Name) {
    return [Name = std::move(Name)](const std::filesystem::path& Database) {
        RunSql(Database, "CREATE TABLE horse_name(id INTEGER PRIMARY KEY, "
                         "horse_color TEXT NOT NULL COLLATE NOCASE, name);"
                         "INSERT INTO horse_name VALUES (1, 'Black', " +
                             Name + ");");
    };
}

auto FromSql(std::string Sql) {
    return [Sql = std::move(Sql)](const std::filesystem::path& Database) {
        RunSql(Database, Sql);
    };
}

auto Truncated(std::uintmax_t Size) {
    return [Size](const std::filesystem::path& Database) {
        MakeNameFixture(Database);
        std::filesystem::resize_file(Database, Size);
    };
}

void FlipByte(const std::filesystem::path& Database, std::size_t Offset, unsigned char Mask) {
    std::string Bytes = ReadBytes(Database);
    Bytes.at(Offset) = static_cast<char>(static_cast<unsigned char>(Bytes.at(Offset)) ^ Mask);
    WriteBytes(Database, Bytes);
}

auto Flipped(std::size_t Offset, unsigned char Mask) {
    return [Offset, Mask](const std::filesystem::path& Database) {
        MakeNameFixture(Database);
        FlipByte(Database, Offset, Mask);
    };
}

// The fixture in WAL mode, with one more name committed to the WAL file and not yet
// checkpointed into the database file, as a writer that ended without closing leaves it.
void MakeWalWithFrames(const std::filesystem::path& Database) {
    MakeNameFixture(Database);
    RunSql(Database, "PRAGMA journal_mode = WAL;");
    // The layer's connection leaves the WAL file as it is when it closes.
    TSqliteDatabase(Utf8Path(Database))
        .RunScript("INSERT INTO horse_name VALUES (100, 'Black', '" + std::string(WalName) + "')");
    // The shared-memory index is rebuilt from the WAL file by the next reader.
    std::filesystem::remove(Database.string() + "-shm");
}

} // namespace

void MakeNameFixture(const std::filesystem::path& Database) {
    std::string Sql = "PRAGMA page_size = 512;" + std::string(NameTableSql) + ";" + NameIndexSql +
                      ";"
                      "BEGIN;";
    int Id = 0;
    for (const std::string_view Word : CategoryWords) {
        for (int Number = 1; Number <= NamesPerWord; ++Number) {
            Sql += "INSERT INTO horse_name VALUES (" + std::to_string(++Id) + ", '" +
                   std::string(Word) + "', '" + std::string(Word) + " " + std::to_string(Number) +
                   "');";
        }
    }
    RunSql(Database, Sql + "COMMIT;");
}

TFolderContents FolderContents(const std::filesystem::path& Folder) {
    TFolderContents Contents;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
        Contents[Entry.path().filename().string()] =
            Entry.is_directory() ? "<directory>" : ReadBytes(Entry.path());
    }
    return Contents;
}

bool KeepsEveryFile(const TFolderContents& Before, const TFolderContents& After) {
    const std::string Database = NameDatabaseFileName;
    for (const auto& [Name, Bytes] : After) {
        const auto Earlier = Before.find(Name);
        const bool Kept = Earlier != Before.end() && Earlier->second == Bytes;
        const bool WalIndex =
            Earlier == Before.end() &&
            (Name == Database + "-shm" || (Name == Database + "-wal" && Bytes.empty()));
        if (!Kept && !WalIndex) {
            return false;
        }
    }
    return std::all_of(Before.begin(), Before.end(),
                       [&](const auto& Entry) { return After.contains(Entry.first); });
}

bool LeftAsItWas(const THostileCase& Case, const TFolderContents& Before,
                 const std::filesystem::path& Folder) {
    if (!Case.Make) {
        const TFolderContents Created = {{NameDatabaseFileName, ""}};
        return FolderContents(Folder) == Created;
    }
    return KeepsEveryFile(Before, FolderContents(Folder));
}

TExclusiveLock::TExclusiveLock(const std::filesystem::path& Database)
    : Connection(Utf8Path(Database)) {
    // Closing the connection ends the transaction.
    try {
        Connection.RunScript("BEGIN EXCLUSIVE");
    } catch (const ESqliteException& Error) {
        throw std::runtime_error("Cannot lock " + Database.string() + ": " + Error.what());
    }
}

#ifdef _WIN32
TLockingProcess::TLockingProcess(const std::filesystem::path& Database, TLockHolder Holder) {
    const wchar_t* Mode = Holder == TLockHolder::OtherProcessTransaction ? L"transaction"
                          : Holder == TLockHolder::OtherProcessNoSharing ? L"no-sharing"
                                                                         : L"locked-bytes";
    // Pipes for the holder's standard input and output; only its own ends are inherited.
    SECURITY_ATTRIBUTES Inherited = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE InputRead = nullptr;
    HANDLE OutputRead = nullptr;
    HANDLE OutputWrite = nullptr;
    if (!CreatePipe(&InputRead, &Input, &Inherited, 0)) {
        throw std::runtime_error("Cannot make a pipe for the lock holder");
    }
    if (!CreatePipe(&OutputRead, &OutputWrite, &Inherited, 0)) {
        CloseHandle(InputRead);
        CloseHandle(Input);
        throw std::runtime_error("Cannot make a pipe for the lock holder");
    }
    SetHandleInformation(Input, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(OutputRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW Startup = {};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = InputRead;
    Startup.hStdOutput = OutputWrite;
    Startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring Command = L"\"" + std::filesystem::absolute(TAVRILO_LOCK_HOLDER).wstring() +
                           L"\" " + Mode + L" \"" + Database.wstring() + L"\"";
    PROCESS_INFORMATION Started = {};
    const bool Running = CreateProcessW(nullptr, Command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &Startup, &Started);
    CloseHandle(InputRead);
    CloseHandle(OutputWrite);
    if (Running) {
        CloseHandle(Started.hThread);
        Process = Started.hProcess;
    }
    // The holder's first line says that it holds the file; its output ends early when it fails.
    std::string Said;
    char Byte = 0;
    DWORD Read = 0;
    while (Running && Said.find('\n') == std::string::npos &&
           ReadFile(OutputRead, &Byte, 1, &Read, nullptr) && Read == 1) {
        Said += Byte;
    }
    CloseHandle(OutputRead);
    if (Said.rfind("locked", 0) != 0) {
        Release();
        throw std::runtime_error("The lock holder could not take " + Database.string());
    }
}

TLockingProcess::~TLockingProcess() {
    Release();
}

void TLockingProcess::Release() noexcept {
    // The end of its input tells the holder to let go.
    CloseHandle(Input);
    if (Process != nullptr) {
        WaitForSingleObject(Process, 10'000);
        CloseHandle(Process);
    }
}
#endif

TOtherHolders::TOtherHolders(std::filesystem::path File, TLockHolder Kind)
    : Database(std::move(File))
    , Holder(Kind) {
    switch (Holder) {
    case TLockHolder::OtherBeforeOpen:
        Lock.emplace(Database);
        break;
#ifdef _WIN32
    case TLockHolder::OtherProcessTransaction:
    case TLockHolder::OtherProcessNoSharing:
    case TLockHolder::OtherProcessLockedBytes:
        Process.emplace(Database, Holder);
        break;
#endif
    default:
        break;
    }
}

void TOtherHolders::OpeningDone() {
    if (Holder == TLockHolder::OtherAfterOpen) {
        Lock.emplace(Database);
    }
}

void SeedDraws() {
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, DrawSeed, nullptr);
}

void PrintTo(const THostileCase& Case, std::ostream* Stream) {
    *Stream << Case.Name;
}

std::vector<THostileCase> HostileCases() {
    const std::vector<std::string> Fixture = FixtureNames();
    std::vector<std::string> WithWalName = Fixture;
    WithWalName.push_back(WalName);
    std::vector<THostileCase> Cases = {
        {.Name = "Missing", .Make = {}, .Picks = All('E'), .Error = "no such table: horse_name"},
        {.Name = "ZeroLength",
         .Make = [](const std::filesystem::path& Database) { WriteBytes(Database, ""); },
         .Picks = All('E'),
         .Error = "no such table: horse_name"},
        {.Name = "RandomBytes",
         .Make =
             [](const std::filesystem::path& Database) {
                 std::mt19937 Random(5);
                 std::string Bytes(4096, '\0');
                 for (char& Byte : Bytes) {
                     Byte = static_cast<char>(Random() & 0xFF);
                 }
                 WriteBytes(Database, Bytes);
             },
         .Opens = false,
         .Picks = All('E'),
         .Error = "file is not a database"},
        {.Name = "Text",
         .Make =
             [](const std::filesystem::path& Database) {
                 WriteBytes(Database, "id,horse_color,name\n1,Black,Ink\n2,Red,Ember\n");
             },
         .Opens = false,
         .Picks = All('E'),
         .Error = "file is not a database"},
        {.Name = "Directory",
         .Make =
             [](const std::filesystem::path& Database) {
                 std::filesystem::create_directory(Database);
             },
         .Opens = false,
         .Picks = All('E'),
         .Error = "Failed to open database"},
        {.Name = "Fixture", .Make = MakeNameFixture, .Picks = All('N'), .Names = Fixture},
        {.Name = "NoHorseNameTable",
         .Make = FromSql("CREATE TABLE horse_names(id INTEGER PRIMARY KEY, horse_color TEXT, "
                         "name TEXT); INSERT INTO horse_names VALUES (1, 'Black', 'Ink');"),
         .Picks = All('E'),
         .Error = "no such table: horse_name"},
        {.Name = "NoHorseColorColumn",
         .Make = FromSql("CREATE TABLE horse_name(id INTEGER PRIMARY KEY, colour TEXT, "
                         "name TEXT); INSERT INTO horse_name VALUES (1, 'Black', 'Ink');"),
         .Picks = "NEEEEEEEEE",
         .Error = "no such column: horse_color",
         .Names = {"Ink"}},
        {.Name = "TwoColumns",
         .Make = FromSql("CREATE TABLE horse_name(horse_color TEXT, name TEXT);"
                         "INSERT INTO horse_name VALUES ('Black', 'Ink');"),
         .Picks = AnyAndBlack,
         .Names = {""}},
        {.Name = "OneColumn",
         .Make = FromSql("CREATE TABLE horse_name(horse_color TEXT);"
                         "INSERT INTO horse_name VALUES ('Black');"),
         .Picks = AnyAndBlack,
         .Names = {""}},
        {.Name = "View",
         .Make = FromSql("CREATE TABLE horses(name TEXT, colour TEXT, id INTEGER);"
                         "INSERT INTO horses VALUES ('Ink', 'Black', 1);"
                         "CREATE VIEW horse_name AS SELECT id, colour AS horse_color, name "
                         "FROM horses;"),
         .Picks = AnyAndBlack,
         .Names = {"Ink"}},
        {.Name = "ViewFailingStep",
         .Make = FromSql("CREATE VIEW horse_name AS SELECT 1 AS id, 'Black' AS horse_color, "
                         "abs(-9223372036854775807 - 1) AS name;"),
         .Picks = "E-E-------",
         .Error = "integer overflow"},
        // Views built to keep the program busy or to exhaust its memory: the pick is cut short
        // by the connection's bounds on work and on value size. A category whose WHERE clause
        // the view's constant colour rules out is answered without running the view.
        {.Name = "EndlessView",
         .Make = FromSql("CREATE VIEW horse_name AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                         "SELECT x + 1 FROM c) SELECT x AS id, 'Black' AS horse_color, x AS name "
                         "FROM c;"),
         .Picks = "E-E-------",
         .Error = "interrupted"},
        {.Name = "HugeNameView",
         .Make = FromSql("CREATE VIEW horse_name AS SELECT 1 AS id, 'Black' AS horse_color, "
                         "zeroblob(999000000) AS name;"),
         .Picks = "E-E-------",
         .Error = "string or blob too big"},
        // SQLite as Debian builds it (and the Windows DLL with Debian's options): LIKE never
        // matches a blob, so a category word stored as a blob is in no category.
        {.Name = "BlobCategoryWord",
         .Make = FromSql("CREATE TABLE horse_name(id INTEGER PRIMARY KEY, horse_color, name);"
                         "INSERT INTO horse_name VALUES (1, X'426C61636B', 'Ink');"),
         .Picks = "N---------",
         .Names = {"Ink"}},
        {.Name = "NullName", .Make = OneName("NULL"), .Picks = AnyAndBlack, .Names = {""}},
        {.Name = "IntegerName", .Make = OneName("42"), .Picks = AnyAndBlack, .Names = {"42"}},
        {.Name = "RealName", .Make = OneName("2.5"), .Picks = AnyAndBlack, .Names = {"2.5"}},
        {.Name = "BlobName",
         .Make = OneName("X'00FF2A'"),
         .Picks = AnyAndBlack,
         .Names = {std::string("\0\xFF*", 3)}},
        {.Name = "MegabyteName",
         .Make = OneName("replace(hex(zeroblob(524288)), '0', 'M')"),
         .Picks = AnyAndBlack,
         .Names = {std::string(std::size_t{1} << 20, 'M')}},
        {.Name = "InvalidUtf8Name",
         .Make = OneName("CAST(X'496E6BFFC328' AS TEXT)"),
         .Picks = AnyAndBlack,
         .Names = {"Ink\xFF\xC3("}},
        {.Name = "MarkupName",
         .Make = OneName("'<b>Ink</b> &amp; <img src=\"x\">'"),
         .Picks = AnyAndBlack,
         .Names = {"<b>Ink</b> &amp; <img src=\"x\">"}},
        {.Name = "ControlCharacterName",
         .Make = OneName("CAST(X'496E6B09456D6265720A0D1B5B33316D00417368' AS TEXT)"),
         .Picks = AnyAndBlack,
         .Names = {std::string("Ink\tEmber\n\r\x1B[31m\0Ash", 20)}},
        {.Name = "WalMode",
         .Make =
             [](const std::filesystem::path& Database) {
                 MakeNameFixture(Database);
                 RunSql(Database, "PRAGMA journal_mode = WAL;");
             },
         .Picks = All('N'),
         .Names = Fixture},
        {.Name = "WalWithFrames",
         .Make = MakeWalWithFrames,
         .Picks = All('N'),
         .Names = WithWalName},
        {.Name = "LockedBeforeOpen",
         .Make = MakeNameFixture,
         .Opens = false,
         .Picks = All('E'),
         .Error = "database is locked",
         .Lock = TLockHolder::OtherBeforeOpen},
        {.Name = "LockedAfterOpen",
         .Make = MakeNameFixture,
         .Picks = All('E'),
         .Error = "database is locked",
         .Lock = TLockHolder::OtherAfterOpen},
        // SQLite opens a file it may not write for reading only.
        {.Name = "ReadOnlyFile",
         .Make =
             [](const std::filesystem::path& Database) {
                 MakeNameFixture(Database);
                 std::filesystem::permissions(Database,
                                              std::filesystem::perms::owner_write |
                                                  std::filesystem::perms::group_write |
                                                  std::filesystem::perms::others_write,
                                              std::filesystem::perm_options::remove);
             },
         .Picks = All('N'),
         .Names = Fixture},
    };
#ifdef _WIN32
    // Another program holding the file. Windows' locks and sharing modes bind every other
    // program, and SQLite retries a file it may not open or read for about a second and a half
    // before it gives up.
    const std::vector<THostileCase> OtherProcessCases = {
        {.Name = "LockedByOtherProcess",
         .Make = MakeNameFixture,
         .Opens = false,
         .Picks = All('E'),
         .Error = "database is locked",
         .Lock = TLockHolder::OtherProcessTransaction},
        {.Name = "OpenWithoutSharingByOtherProcess",
         .Make = MakeNameFixture,
         .Opens = false,
         .Picks = All('E'),
         .Error = "Failed to open database",
         .Lock = TLockHolder::OtherProcessNoSharing},
        // Locked bytes bind reads too: Windows fails SQLite's read of the header, so the opening
        // fails ("Failed to open database"). Wine lets the read through, and the first pragma
        // finds the file locked ("database is locked"). The opening fails either way.
        {.Name = "BytesLockedByOtherProcess",
         .Make = MakeNameFixture,
         .Opens = false,
         .Picks = All('E'),
         .Error = "",
         .Lock = TLockHolder::OtherProcessLockedBytes},
    };
    Cases.insert(Cases.end(), OtherProcessCases.begin(), OtherProcessCases.end());
#endif

    // The fixture cut short (inside the header, after it, at and between page boundaries) and
    // with one byte of its header changed by XOR with a mask: a file shorter than its header's
    // page count, or a header that is not a database's, fails the opening; a header field that
    // SQLite does not check leaves every name there.
    constexpr const char* AllFail = "EEEEEEEEEE";
    constexpr const char* AllNames = "NNNNNNNNNN";
    constexpr const char* Nothing = "";
    constexpr const char* NotADatabase = "file is not a database";
    constexpr const char* Malformed = "database disk image is malformed";
    constexpr const char* MalformedSchema = "malformed database schema";
    struct TCut {
        std::uintmax_t Size;
        bool Opens;
        const char* Picks;
        const char* Error;
    };
    constexpr std::array Cuts = {
        TCut{50, false, AllFail, Malformed},   TCut{100, false, AllFail, Malformed},
        TCut{512, false, AllFail, Malformed},  TCut{1536, false, AllFail, Malformed},
        TCut{3000, false, AllFail, Malformed}, TCut{4096, false, AllFail, Malformed},
        TCut{4607, true, AllNames, Nothing},
    };
    for (const TCut& Cut : Cuts) {
        Cases.push_back({.Name = "TruncatedTo" + std::to_string(Cut.Size),
                         .Make = Truncated(Cut.Size),
                         .Opens = Cut.Opens,
                         .Picks = Cut.Picks,
                         .Error = Cut.Error});
    }
    struct TFlip {
        std::size_t Offset;
        unsigned char Mask;
        bool Opens;
        const char* Picks;
        const char* Error;
    };
    // clang-format off
    constexpr std::array Flips = {
        // The header: magic, page size, write and read versions (the write version becomes 2,
        // WAL), reserved space, payload fraction, page count, schema format, auto-vacuum root,
        // text encoding (becomes UTF-16), version-valid-for, SQLite version.
        TFlip{0, 0x01, false, AllFail, NotADatabase},
        TFlip{16, 0x01, false, AllFail, NotADatabase},
        TFlip{18, 0x03, true, AllNames, Nothing},
        TFlip{19, 0x02, false, AllFail, NotADatabase},
        TFlip{20, 0x20, true, AllNames, Nothing},
        TFlip{21, 0x01, false, AllFail, NotADatabase},
        TFlip{31, 0x10, false, AllFail, Malformed},
        TFlip{47, 0x07, true, AllNames, Nothing},
        TFlip{55, 0x01, true, AllNames, Nothing},
        TFlip{59, 0x03, false, AllFail, MalformedSchema},
        TFlip{95, 0x01, true, AllNames, Nothing},
        TFlip{99, 0x01, true, AllNames, Nothing},
    };
    // clang-format on
    for (const TFlip& Flip : Flips) {
        Cases.push_back({.Name = "Flipped" + std::to_string(Flip.Offset),
                         .Make = Flipped(Flip.Offset, Flip.Mask),
                         .Opens = Flip.Opens,
                         .Picks = Flip.Picks,
                         .Error = Flip.Error});
    }
    // Damage past the header, which the program cannot tell from a sound file: whether the
    // opening and each pick give a name, no name or a failure is SQLite's reading of the damaged
    // page, which changes with its releases (and, where the damage lies in a record, with the
    // draw). Offset and mask of each: the type byte of each page (the schema page after the
    // header, the table's and the index's roots, table leaves 4, 5, 8, 9 and index leaves 6,
    // 7), the cell count of each page, and four offsets in each page drawn once at random (cell
    // pointers, free space, record headers, the schema's SQL text, keys and names).
    struct TDamage {
        std::size_t Offset;
        unsigned char Mask;
    };
    // clang-format off
    constexpr std::array Damages = {
        TDamage{100, 0xFF}, TDamage{512, 0xFF}, TDamage{1024, 0xFF}, TDamage{1536, 0xFF},
        TDamage{2048, 0xFF}, TDamage{2560, 0xFF}, TDamage{3072, 0xFF}, TDamage{3584, 0xFF},
        TDamage{4096, 0xFF}, TDamage{104, 0x01}, TDamage{516, 0x01}, TDamage{1028, 0x01},
        TDamage{1540, 0x01}, TDamage{2052, 0x01}, TDamage{2564, 0x01}, TDamage{3076, 0x01},
        TDamage{3588, 0x01}, TDamage{4100, 0x01}, TDamage{230, 0xCC}, TDamage{283, 0xB1},
        TDamage{418, 0xF2}, TDamage{479, 0xD8}, TDamage{541, 0xE7}, TDamage{565, 0x29},
        TDamage{767, 0x1D}, TDamage{988, 0x60}, TDamage{1128, 0x93}, TDamage{1276, 0x40},
        TDamage{1413, 0x04}, TDamage{1504, 0xBC}, TDamage{1722, 0xEB}, TDamage{1757, 0xDF},
        TDamage{1822, 0xC5}, TDamage{1953, 0x64}, TDamage{2121, 0x21}, TDamage{2190, 0x22},
        TDamage{2211, 0x01}, TDamage{2503, 0xF9}, TDamage{2565, 0xE0}, TDamage{2729, 0x2B},
        TDamage{2774, 0x4B}, TDamage{2780, 0x51}, TDamage{3258, 0xF8}, TDamage{3273, 0xF8},
        TDamage{3275, 0xE5}, TDamage{3281, 0x63}, TDamage{3606, 0x2B}, TDamage{3889, 0xF0},
        TDamage{3953, 0x26}, TDamage{4008, 0x44}, TDamage{4099, 0x99}, TDamage{4162, 0xAE},
        TDamage{4404, 0xB6}, TDamage{4435, 0x57},
    };
    // clang-format on
    for (const TDamage& Damage : Damages) {
        Cases.push_back({.Name = "Flipped" + std::to_string(Damage.Offset),
                         .Make = Flipped(Damage.Offset, Damage.Mask),
                         .Opens = std::nullopt,
                         .Picks = AnyOutcome});
    }
    // The shipped name database, whole and damaged where the outcome does not hang on its
    // names: its header, its length (any page short of the header's page count fails the
    // opening) and the type byte of its table's root page (page 2).
    const auto Shipped = [](const std::filesystem::path& Database) {
        std::filesystem::copy_file(TAVRILO_SHIPPED_DATABASE, Database);
    };
    const auto ShippedFlipped = [Shipped](std::size_t Offset, unsigned char Mask) {
        return [Shipped, Offset, Mask](const std::filesystem::path& Database) {
            Shipped(Database);
            FlipByte(Database, Offset, Mask);
        };
    };
    const auto ShippedTruncated = [Shipped](std::uintmax_t Size) {
        return [Shipped, Size](const std::filesystem::path& Database) {
            Shipped(Database);
            std::filesystem::resize_file(Database, Size);
        };
    };
    const std::uintmax_t ShippedSize = std::filesystem::file_size(TAVRILO_SHIPPED_DATABASE);
    // The page size stands big-endian at offset 16 of the header.
    const std::string ShippedHeader = ReadBytes(TAVRILO_SHIPPED_DATABASE).substr(0, 100);
    const std::size_t ShippedPageSize =
        static_cast<std::size_t>(static_cast<unsigned char>(ShippedHeader.at(16))) << 8 |
        static_cast<unsigned char>(ShippedHeader.at(17));
    const std::vector<THostileCase> ShippedCases = {
        {.Name = "Shipped", .Make = Shipped, .Picks = AllNames},
        {.Name = "ShippedFlipped0",
         .Make = ShippedFlipped(0, 0x01),
         .Opens = false,
         .Picks = AllFail,
         .Error = NotADatabase},
        {.Name = "ShippedFlipped59",
         .Make = ShippedFlipped(59, 0x03),
         .Opens = false,
         .Picks = AllFail,
         .Error = MalformedSchema},
        {.Name = "ShippedTruncatedTo100",
         .Make = ShippedTruncated(100),
         .Opens = false,
         .Picks = AllFail,
         .Error = Malformed},
        {.Name = "ShippedTruncatedByHalf",
         .Make = ShippedTruncated(ShippedSize / 2),
         .Opens = false,
         .Picks = AllFail,
         .Error = Malformed},
        {.Name = "ShippedTruncatedByOneByte",
         .Make = ShippedTruncated(ShippedSize - 1),
         .Picks = AllNames},
        {.Name = "ShippedTableRootFlipped",
         .Make = ShippedFlipped(ShippedPageSize, 0xFF),
         .Picks = AllFail,
         .Error = Malformed},
    };
    Cases.insert(Cases.end(), ShippedCases.begin(), ShippedCases.end());
    return Cases;
}
