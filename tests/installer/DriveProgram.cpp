// Starts the Tavrilo program in a folder, as a shortcut starts it, and draws a name in every
// category through its window: selects the category, clicks Generate Horse Name! and reads the
// name label. Then closes the window. Prints each category's name; exits with 0 when every
// category gave a name and the program ended with exit code 0, and with 1 otherwise.
#include "ui/win32/main.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// How long the program may take to show its window, and a click or the closing to be done.
constexpr DWORD StartMilliseconds = 30000;
constexpr UINT ClickMilliseconds = 10000;
constexpr DWORD CloseMilliseconds = 30000;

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

// What FindMainWindow looks for, and what it found.
struct TMainWindowSearch {
    DWORD Process;
    std::wstring_view Caption;
    HWND Found;
};

BOOL CALLBACK MatchMainWindow(HWND Window, LPARAM Parameter) {
    auto& Search = *reinterpret_cast<TMainWindowSearch*>(Parameter);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Window, &Owner);
    wchar_t Text[256] = {};
    GetWindowTextW(Window, Text, 256);
    if (Owner == Search.Process && IsWindowVisible(Window) &&
        std::wstring_view(Text).starts_with(Search.Caption)) {
        Search.Found = Window;
        return FALSE;
    }
    return TRUE;
}

// The visible top-level window of process Id whose caption starts with Caption, or null.
HWND FindMainWindow(DWORD Id, std::wstring_view Caption) {
    TMainWindowSearch Search{Id, Caption, nullptr};
    EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&Search));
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

} // namespace

int wmain(int Count, wchar_t* Arguments[]) {
    if (Count != 3) {
        std::fputs("usage: drive-program PROGRAM FOLDER\n", stderr);
        return 2;
    }
    STARTUPINFOW Startup = {};
    Startup.cb = sizeof(Startup);
    TProcess Program;
    if (!CreateProcessW(Arguments[1], nullptr, nullptr, nullptr, FALSE, 0, nullptr, Arguments[2],
                        &Startup, &Program.Info)) {
        std::fprintf(stderr, "cannot start %ls\n", Arguments[1]);
        return 1;
    }
    // The main window's caption is the title (ASCII), " - " and the web address.
    std::wstring Caption(ApplicationTitle.begin(), ApplicationTitle.end());
    Caption += L" - ";
    HWND Window = nullptr;
    for (DWORD Waited = 0; Window == nullptr && Waited < StartMilliseconds; Waited += 100) {
        Sleep(100);
        Window = FindMainWindow(Program.Info.dwProcessId, Caption);
    }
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
    for (LRESULT Index = 0; Index < Categories; ++Index) {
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
