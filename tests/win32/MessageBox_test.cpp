// The message box as the user sees it: the one real box, read while it is open.
#include "WindowTest.h"
#include "names/Names.h"
#include "ui/win32/Utf16.h"

#include <gtest/gtest.h>

namespace {

// What an open message box showed.
struct TBoxSeen {
    std::wstring Caption;
    std::wstring Text;
    std::vector<std::wstring> Buttons;
    bool Icon = false;
    RECT Frame{};
    HWND Owner = nullptr;
    bool OwnerEnabled = true;
    bool OwnerVisible = false;
};

std::wstring ClassOf(HWND Window) {
    wchar_t Class[32] = {};
    GetClassNameW(Window, Class, 32);
    return Class;
}

BOOL CALLBACK KeepOpenBox(HWND Window, LPARAM Data) {
    if (ClassOf(Window) != L"#32770" || !IsWindowVisible(Window)) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(Data) = Window;
    return FALSE;
}

// The message box open on this thread, or none.
HWND OpenBox() {
    HWND Box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &KeepOpenBox, reinterpret_cast<LPARAM>(&Box));
    return Box;
}

// Reads what Box shows, then presses its OK button, as a person would.
TBoxSeen ReadAndPressOk(HWND Box) {
    TBoxSeen Shown;
    Shown.Caption = TextOf(Box);
    GetWindowRect(Box, &Shown.Frame);
    Shown.Owner = GetWindow(Box, GW_OWNER);
    Shown.OwnerEnabled = IsWindowEnabled(Shown.Owner) != 0;
    Shown.OwnerVisible = IsWindowVisible(Shown.Owner) != 0;
    HWND Ok = nullptr;
    for (HWND Child = GetWindow(Box, GW_CHILD); Child != nullptr;
         Child = GetWindow(Child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(Child)) {
            continue;
        }
        const std::wstring Class = ClassOf(Child);
        const auto Style = static_cast<DWORD>(GetWindowLongPtrW(Child, GWL_STYLE));
        if (Class == L"Button") {
            Shown.Buttons.push_back(TextOf(Child));
            Ok = GetDlgCtrlID(Child) == IDOK ? Child : Ok;
        } else if (Class == L"Static" && (Style & SS_TYPEMASK) == SS_ICON) {
            Shown.Icon = Shown.Icon || SendMessageW(Child, STM_GETICON, 0, 0) != 0;
        } else if (Class == L"Static") {
            Shown.Text += TextOf(Child);
        }
    }
    if (Ok != nullptr) {
        SendMessageW(Ok, BM_CLICK, 0, 0);
    }
    return Shown;
}

// Reads every message box that opens on this thread while it lives, and closes it with OK:
// the box runs its own loop, where a timer of the thread finds it.
class TBoxWatcher {
public:
    TBoxWatcher()
        : Timer([this] {
            if (const HWND Box = OpenBox()) {
                Seen.push_back(ReadAndPressOk(Box));
            }
        }) {}

    std::vector<TBoxSeen> Seen;

private:
    TThreadTimer Timer;
};

// The distance of the centre of Frame from the centre of the work area of its screen, in
// pixels, in each direction.
POINT OffsetFromTheCentre(const RECT& Frame) {
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof(Monitor);
    GetMonitorInfoW(MonitorFromRect(&Frame, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT& Work = Monitor.rcWork;
    return {((Frame.left + Frame.right) - (Work.left + Work.right)) / 2,
            ((Frame.top + Frame.bottom) - (Work.top + Work.bottom)) / 2};
}

using MessageBoxTest = WindowTest;

} // namespace

TEST_F(MessageBoxTest, BoxHasTheTitleTheTextOneOkButtonAndNoIconCentredAndModal) {
    OpenWindow();
    const std::string Text(GenerateFailedMessage);
    std::vector<TBoxSeen> Seen;
    {
        TBoxWatcher Watcher;
        ShowMessage(Window->Handle(), Text);
        Seen = Watcher.Seen;
    }

    ASSERT_EQ(Seen.size(), 1u);
    const TBoxSeen& Box = Seen.front();
    EXPECT_EQ(Box.Caption, L"Tavrilo");
    EXPECT_EQ(Box.Text, Utf16(Text));
    EXPECT_EQ(Box.Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(Box.Icon);
    // Modal to the window: the window takes no input while the box is open.
    EXPECT_EQ(Box.Owner, Window->Handle());
    EXPECT_FALSE(Box.OwnerEnabled);
    EXPECT_TRUE(IsWindowEnabled(Window->Handle()));
    const POINT Offset = OffsetFromTheCentre(Box.Frame);
    EXPECT_LE(std::abs(Offset.x), 1) << Offset.x;
    EXPECT_LE(std::abs(Offset.y), 1) << Offset.y;
}

TEST_F(MessageBoxTest, FailedOpeningShowsTheRealBoxBeforeTheWindow) {
    std::filesystem::create_directory(NameDatabaseFileName);
    std::vector<TBoxSeen> Seen;
    {
        TBoxWatcher Watcher;
        Window = std::make_unique<TFormMain>();
        Seen = Watcher.Seen;
    }
    Window->Show();
    Pump(*Window);

    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen.front().Text, Utf16(OpenFailedMessage));
    EXPECT_EQ(Seen.front().Caption, L"Tavrilo");
    EXPECT_EQ(Seen.front().Owner, Window->Handle());
    EXPECT_FALSE(Seen.front().OwnerVisible);
    EXPECT_EQ(NameDatabase, nullptr);
    EXPECT_TRUE(IsWindowVisible(Window->Handle()));
}
