// tavrilo_lock_holder: holds a file the way another Windows program may hold the name database,
// for the hostile-file tests.
//
// Usage: tavrilo_lock_holder MODE FILE, where MODE is
//   transaction   an SQLite connection of its own in an exclusive transaction;
//   no-sharing    the file open with no sharing, as a program that keeps it to itself;
//   locked-bytes  the file open and every byte of it locked (LockFileEx), as a backup program.
// Once it holds the file it writes "locked" and a line end to its standard output; it holds
// the file until its standard input ends, then lets go and exits with status 0. It exits with
// status 1 when it cannot take the file, and 2 on a wrong call.

#include "db/SqliteDatabase.h"
#include "db/SqliteException.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t* Text) {
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    std::string Bytes(static_cast<std::size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text, -1, Bytes.data(), Size, nullptr, nullptr);
    Bytes.resize(static_cast<std::size_t>(Size - 1));
    return Bytes;
}

// Signals that the file is held, then waits for the end of the standard input.
void HoldUntilReleased() {
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    char Buffer[64];
    while (std::fread(Buffer, 1, sizeof Buffer, stdin) > 0) {
    }
}

} // namespace

int main() {
    int Count = 0;
    wchar_t** Arguments = CommandLineToArgvW(GetCommandLineW(), &Count);
    if (Arguments == nullptr || Count != 3) {
        std::fputs("usage: tavrilo_lock_holder transaction|no-sharing|locked-bytes FILE\n", stderr);
        return 2;
    }
    const std::wstring Mode = Arguments[1];
    const wchar_t* File = Arguments[2];
    if (Mode == L"transaction") {
        try {
            // Closing the connection ends the transaction.
            TSqliteDatabase Connection(Utf8(File));
            Connection.RunScript("BEGIN EXCLUSIVE");
            HoldUntilReleased();
        } catch (const ESqliteException&) {
            return 1;
        }
        return 0;
    }
    if (Mode == L"no-sharing" || Mode == L"locked-bytes") {
        const bool Sharing = Mode == L"locked-bytes";
        const HANDLE Handle = CreateFileW(File, GENERIC_READ | GENERIC_WRITE,
                                          Sharing ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (Handle == INVALID_HANDLE_VALUE) {
            return 1;
        }
        OVERLAPPED Start = {};
        const bool Locked =
            !Sharing || LockFileEx(Handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                                   MAXDWORD, MAXDWORD, &Start);
        if (Locked) {
            HoldUntilReleased();
        }
        CloseHandle(Handle);
        return Locked ? 0 : 1;
    }
    std::fputs("tavrilo_lock_holder: unknown mode\n", stderr);
    return 2;
}
