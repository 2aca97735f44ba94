// The link label: what it asks the shell to open, how it looks and a failing opener; and the
// real shell: loaded by the click, opening the address through its "open" verb, or failing to
// load.
#include "WindowTest.h"
#include "ui/win32/Browser.h"
#include "ui/win32/Utf16.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <thread>

using LinkTest = WindowTest;

namespace {

void Click(HWND Control) {
    SendMessageW(Control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(Control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// Whether the suite runs under Wine, whose ntdll tells its version.
bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

bool ShellLoaded() {
    return GetModuleHandleW(L"shell32.dll") != nullptr;
}

// The text of File once it is there, or empty when it has not come within Limit.
std::string WaitForFile(const std::filesystem::path& File, std::chrono::seconds Limit) {
    const auto Deadline = std::chrono::steady_clock::now() + Limit;
    while (!std::filesystem::exists(File) && std::chrono::steady_clock::now() < Deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ostringstream Text;
    Text << std::ifstream(File, std::ios::binary).rdbuf();
    return Text.str();
}

// The link's cases with the real shell. UseStandInBrowser points the shell's "open" verb for
// web addresses at the stand-in browser built beside the suite, for this process alone and
// until the case ends: HKEY_CLASSES_ROOT, where the shell looks the verb up, then stands on a
// volatile key of the case's own.
class LinkShellTest : public WindowTest {
protected:
    ~LinkShellTest() override {
        Window.reset();
        if (Classes != nullptr) {
            RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
            RegCloseKey(Classes);
            RegDeleteTreeW(HKEY_CURRENT_USER, ClassesName.c_str());
        }
    }

    // The stand-in writes the address that it is given to Record.
    void UseStandInBrowser(const std::filesystem::path& Record) {
        std::wstring Suite(MAX_PATH, L'\0');
        Suite.resize(GetModuleFileNameW(nullptr, Suite.data(), MAX_PATH));
        const std::filesystem::path Browser =
            std::filesystem::path(Suite).parent_path() / TAVRILO_STAND_IN_BROWSER;
        const std::string Address = TAVRILO_WEB_ADDRESS;
        const std::wstring Verb =
            Utf16(Address.substr(0, Address.find(':'))) + L"\\shell\\open\\command";
        const std::wstring Command =
            L'"' + Browser.wstring() + L"\" \"" + Record.wstring() + L"\" \"%1\"";

        ClassesName = L"Software\\Tavrilo link test " + std::to_wstring(GetCurrentProcessId());
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, ClassesName.c_str(), 0, nullptr,
                                  REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &Classes, nullptr),
                  ERROR_SUCCESS);
        HKEY Key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(Classes, Verb.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_SET_VALUE, nullptr, &Key, nullptr),
                  ERROR_SUCCESS);
        const LSTATUS Set =
            RegSetValueExW(Key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(Command.c_str()),
                           static_cast<DWORD>((Command.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(Key);
        ASSERT_EQ(Set, ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, Classes), ERROR_SUCCESS);
    }

private:
    std::wstring ClassesName;
    HKEY Classes = nullptr;
};

// A shell that cannot be had, and how.
struct TFailingShell {
    const char* Name;
    const wchar_t* Library;
};

const TFailingShell FailingShells[] = {
    {"Missing", L"tavrilo-no-such-shell.dll"},
    // A DLL of the system folder without ShellExecuteA.
    {"WithoutShellExecute", L"kernel32.dll"},
};

class LinkShellLoadTest : public WindowTest, public ::testing::WithParamInterface<TFailingShell> {};

} // namespace

TEST_F(LinkTest, ClickAsksTheOpenerForThePublisherAddressOnBehalfOfTheWindow) {
    OpenWindow();

    Click(Control(LabelLinkId));
    Pump(*Window);

    EXPECT_EQ(Opened, std::vector<std::string>{TAVRILO_WEB_ADDRESS});
    EXPECT_EQ(OpenedBy, std::vector<HWND>{Window->Handle()});
    EXPECT_TRUE(Shown.empty());
}

TEST_F(LinkTest, LinkShowsAsALinkWithThePointingHand) {
    OpenWindow();
    const HWND Link = Control(LabelLinkId);

    EXPECT_EQ(TextOf(Link), Utf16(TAVRILO_WEB_ADDRESS));
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Link, WM_GETFONT, 0, 0)), sizeof(Font), &Font);
    EXPECT_TRUE(Font.lfUnderline);
    // Over the link the pointer is the pointing hand.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(Link, WM_SETCURSOR, reinterpret_cast<WPARAM>(Link),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    // The link takes no focus: Tab passes it by.
    EXPECT_FALSE(GetWindowLongPtrW(Link, GWL_STYLE) & WS_TABSTOP);
}

TEST_F(LinkTest, FailingOpenerShowsTheLinkMessage) {
    OpenWindow([](HWND, std::string_view) { throw std::runtime_error("no browser"); });

    Click(Control(LabelLinkId));
    Pump(*Window);

    EXPECT_EQ(Texts(), std::vector<std::string>{std::string(LinkFailedMessage)});
    EXPECT_TRUE(IsWindowVisible(Window->Handle()));
}

TEST_F(LinkShellTest, ClickLoadsTheShellAndOpensThePublisherAddressThroughItsOpenVerb) {
    if (!UnderWine()) {
        GTEST_SKIP() << "the stand-in for the shell's open verb needs Wine";
    }
    const std::filesystem::path Record = Folder / "opened.txt";
    UseStandInBrowser(Record);
    // Unless an earlier case of this process has loaded the shell, the window has not.
    const bool LoadedBefore = ShellLoaded();
    OpenWindow(OpenInBrowser);
    EXPECT_TRUE(LoadedBefore || !ShellLoaded());

    Click(Control(LabelLinkId));
    Pump(*Window);

    EXPECT_TRUE(ShellLoaded());
    EXPECT_TRUE(Shown.empty());
    // The stand-in is a program of its own: under Wine, where the 32-bit build runs emulated on a
    // busy machine, one can take minutes to start.
    EXPECT_EQ(WaitForFile(Record, std::chrono::minutes(10)), TAVRILO_WEB_ADDRESS "\n");
}

TEST_P(LinkShellLoadTest, ShellThatCannotBeHadShowsTheLinkMessage) {
    const wchar_t* Library = GetParam().Library;
    OpenWindow([Library](HWND Owner, std::string_view Address) {
        OpenThroughShell(Library, Owner, Address);
    });

    Click(Control(LabelLinkId));
    Pump(*Window);

    EXPECT_EQ(Texts(), std::vector<std::string>{std::string(LinkFailedMessage)});
    EXPECT_TRUE(IsWindowVisible(Window->Handle()));
}

INSTANTIATE_TEST_SUITE_P(Shells, LinkShellLoadTest, ::testing::ValuesIn(FailingShells),
                         [](const ::testing::TestParamInfo<TFailingShell>& Info) {
                             return std::string(Info.param.Name);
                         });
