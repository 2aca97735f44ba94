// Starts the Tavrilo program in a folder, as a shortcut or Explorer starts it, and draws a name
// in every category through its window: selects the category, clicks Generate Horse Name! and
// reads the name label. Then closes the window. Prints each category's name; exits with 0 when
// every category gave a name and the program ended with exit code 0, and with 1 otherwise.
//
// With --missing-database, the folder holds no name database: a click on Generate Horse Name!
// must show the message of a failed draw instead, which is read from its box and closed.
#include "ui/win32/FormMain.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// How long the program may take to show its window, and a click or the closing to be done:
// bounds for a busy machine that emulates the program's processor, where it starts in minutes.
constexpr ULONGLONG StartMilliseconds = 600'000;
constexpr UINT ClickMilliseconds = 120'000;
constexpr DWORD CloseMilliseconds = 120'000;

// The handles CreateProcess gives, closed with the holder.
struct TProcess {
    PROCESS_INFORMATION Info = {};
    ~TProcess() {
        if (Info.hProcess != nullptr) {
            CloseHandle(Info.hThread);
            CloseHandle(Info.hProcess);
        }
    }
};

// What FindTopWindow looks for, and what it found.
struct TTopWindowSearch {
    DWORD Process;
    std::wstring_view Caption;
    std::wstring_view Class;
    HWND Found;
};

BOOL CALLBACK MatchTopWindow(HWND Window, LPARAM Parameter) {
    auto& Search = *reinterpret_cast<TTopWindowSearch*>(Parameter);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Window, &Owner);
    wchar_t Text[256] = {};
    GetWindowTextW(Window, Text, 256);
    wchar_t Class[256] = {};
    GetClassNameW(Window, Class, 256);
    if (Owner == Search.Process && IsWindowVisible(Window) &&
        std::wstring_view(Text).starts_with(Search.Caption) &&
        (Search.Class.empty() || Search.Class == Class)) {
        Search.Found = Window;
        return FALSE;
    }
    return TRUE;
}

// The visible top-level window of process Id whose caption starts with Caption (and whose
// class is Class, when given), or null.
HWND FindTopWindow(DWORD Id, std::wstring_view Caption, std::wstring_view Class = {}) {
    TTopWindowSearch Search{Id, Caption, Class, nullptr};
    EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&Search));
    return Search.Found;
}

// What FindControl looks for, and what it found.
struct TControlSearch {
    int Id;
    HWND Found;
};

BOOL CALLBACK MatchControl(HWND Child, LPARAM Parameter) {
    auto& Search = *reinterpret_cast<TControlSearch*>(Parameter);
    if (GetDlgCtrlID(Child) == Search.Id) {
        Search.Found = Child;
        return FALSE;
    }
    return TRUE;
}

// The control of Window, at any depth, with the identifier Id, or null.
HWND FindControl(HWND Window, int Id) {
    TControlSearch Search{Id, nullptr};
    EnumChildWindows(Window, MatchControl, reinterpret_cast<LPARAM>(&Search));
    return Search.Found;
}

std::wstring TextOf(HWND Control) {
    wchar_t Text[256] = {};
    GetWindowTextW(Control, Text, 256);
    return Text;
}

// The label of entry Index of the list Category.
std::wstring EntryOf(HWND Category, LRESULT Index) {
    std::wstring Label(static_cast<std::size_t>(
                           SendMessageW(Category, CB_GETLBTEXTLEN, static_cast<WPARAM>(Index), 0)),
                       L'\0');
    SendMessageW(Category, CB_GETLBTEXT, static_cast<WPARAM>(Index),
                 reinterpret_cast<LPARAM>(Label.data()));
    return Label;
}

// Clicks Generate in Window, which must show a message box of the program Id instead of a name,
// and closes the box. True when the box showed GenerateFailedMessage (ASCII).
bool ShowsGenerateFailed(DWORD Id, HWND Window, HWND Generate) {
    // The click comes back only once its box is closed.
    PostMessageW(Window, WM_COMMAND, MAKEWPARAM(ButtonGenerateId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Generate));
    const std::wstring Title(ApplicationTitle.begin(), ApplicationTitle.end());
    HWND Box = nullptr;
    for (const ULONGLONG Start = GetTickCount64();
         Box == nullptr && GetTickCount64() - Start < ClickMilliseconds;) {
        Sleep(100);
        Box = FindTopWindow(Id, Title, L"#32770");
    }
    if (Box == nullptr) {
        std::fputs("the click showed no message box\n", stderr);
        return false;
    }
    // A message box's text is its control 0xFFFF.
    const std::wstring Shown = TextOf(GetDlgItem(Box, 0xFFFF));
    std::printf("message box: %ls\n", Shown.c_str());
    PostMessageW(Box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return Shown == std::wstring(GenerateFailedMessage.begin(), GenerateFailedMessage.end());
}

} // namespace

int wmain(int Count, wchar_t* Arguments[]) {
    const bool MissingDatabase =
        Count == 4 && std::wstring_view(Arguments[3]) == L"--missing-database";
    if (Count != 3 && !MissingDatabase) {
        std::fputs("usage: drive-program PROGRAM FOLDER [--missing-database]\n", stderr);
        return 2;
    }
    // Each line as it comes: a run that passes its bound is ended, and its last words tell how far
    // it got.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    STARTUPINFOW Startup = {};
    Startup.cb = sizeof(Startup);
    TProcess Program;
    if (!CreateProcessW(Arguments[1], nullptr, nullptr, nullptr, FALSE, 0, nullptr, Arguments[2],
                        &Startup, &Program.Info)) {
        std::fprintf(stderr, "cannot start %ls\n", Arguments[1]);
        return 1;
    }
    std::printf("started %ls in %ls\n", Arguments[1], Arguments[2]);
    // The main window's caption is the title (ASCII), " - " and the web address.
    std::wstring Caption(ApplicationTitle.begin(), ApplicationTitle.end());
    Caption += L" - ";
    HWND Window = nullptr;
    const ULONGLONG Started = GetTickCount64();
    while (Window == nullptr && GetTickCount64() - Started < StartMilliseconds) {
        Sleep(100);
        Window = FindTopWindow(Program.Info.dwProcessId, Caption);
    }
    std::printf("window after %llu s\n", (GetTickCount64() - Started) / 1000);
    const HWND Category = Window != nullptr ? FindControl(Window, DogCategoryId) : nullptr;
    const HWND Generate = Window != nullptr ? FindControl(Window, ButtonGenerateId) : nullptr;
    const HWND Name = Window != nullptr ? FindControl(Window, DogLabelId) : nullptr;
    if (Category == nullptr || Generate == nullptr || Name == nullptr) {
        std::fputs("the program showed no window with its controls\n", stderr);
        TerminateProcess(Program.Info.hProcess, 1);
        return 1;
    }

    bool Named = true;
    const LRESULT Categories = SendMessageW(Category, CB_GETCOUNT, 0, 0);
    if (MissingDatabase) {
        Named = ShowsGenerateFailed(Program.Info.dwProcessId, Window, Generate);
    }
    for (LRESULT Index = 0; !MissingDatabase && Index < Categories; ++Index) {
        SendMessageW(Category, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
        SendMessageW(Name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        // A click that shows a message box instead of a name does not come back in time.
        DWORD_PTR Ignored = 0;
        const bool Clicked =
            SendMessageTimeoutW(Window, WM_COMMAND, MAKEWPARAM(ButtonGenerateId, BN_CLICKED),
                                reinterpret_cast<LPARAM>(Generate), SMTO_ABORTIFHUNG,
                                ClickMilliseconds, &Ignored) != 0;
        const std::wstring Drawn = TextOf(Name);
        std::printf("%ls: %ls\n", EntryOf(Category, Index).c_str(),
                    Clicked ? Drawn.c_str() : L"(no answer: a message box?)");
        Named = Named && Clicked && !Drawn.empty();
    }

    PostMessageW(Window, WM_CLOSE, 0, 0);
    DWORD ExitCode = 1;
    if (WaitForSingleObject(Program.Info.hProcess, CloseMilliseconds) != WAIT_OBJECT_0) {
        std::fputs("the program did not end when its window was closed\n", stderr);
        TerminateProcess(Program.Info.hProcess, 1);
    } else {
        GetExitCodeProcess(Program.Info.hProcess, &ExitCode);
    }
    std::printf("exit code %lu\n", ExitCode);
    return Categories == 10 && Named && ExitCode == 0 ? 0 : 1;
}
