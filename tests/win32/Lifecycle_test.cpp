// The program's start and end: the main window runs the message loop until it is closed, every
// way of closing it ends the loop alike, and destroying it frees the connection.
#include "WindowTest.h"
#include "db/SqliteDatabase.h"
#include "names/Names.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct TWayToClose {
    const char* Name;
    std::function<void(TFormMain&)> Close;
};

void PrintTo(const TWayToClose& Way, std::ostream* Out) {
    *Out << Way.Name;
}

// Alt+F4 as the keyboard sends it to the control with the focus.
void PressAltF4(HWND Focus) {
    const UINT AltDown = 1u | (MapVirtualKeyW(VK_F4, MAPVK_VK_TO_VSC) << 16) | (1u << 29);
    PostMessageW(Focus, WM_SYSKEYDOWN, VK_F4, static_cast<LPARAM>(AltDown));
    PostMessageW(Focus, WM_SYSKEYUP, VK_F4, static_cast<LPARAM>(AltDown | (3u << 30)));
}

const TWayToClose WaysToClose[] = {
    {"CloseButton",
     [](TFormMain& Form) {
         PostMessageW(FindControl(Form.Handle(), ButtonCloseId), BM_CLICK, 0, 0);
     }},
    // The close box and the system menu's Close.
    {"CloseCommand",
     [](TFormMain& Form) {
         PostMessageW(Form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
     }},
    // What the window system sends when it asks the window to close.
    {"CloseRequest",
     [](TFormMain& Form) {
         PostMessageW(Form.Handle(), WM_CLOSE, 0, 0);
     }},
    {"AltF4OnTheList",
     [](TFormMain& Form) {
         PressAltF4(FindControl(Form.Handle(), DogCategoryId));
     }},
    {"AltF4OnAButton",
     [](TFormMain& Form) {
         SetFocus(FindControl(Form.Handle(), ButtonGenerateId));
         PressAltF4(GetFocus());
     }},
};

// Ends a message loop that the window does not end, so that the test fails instead of hanging.
void CALLBACK EndTheLoop(HWND, UINT, UINT_PTR, DWORD) {
    PostQuitMessage(1);
}

class LifecycleTest : public WindowTest, public ::testing::WithParamInterface<TWayToClose> {
protected:
    ~LifecycleTest() override { FormMain.reset(); }
};

} // namespace

TEST_P(LifecycleTest, EveryWayOfClosingEndsTheLoopAndFreesTheConnection) {
    WriteNames({{"Black", "Midnight"}});
    FormMain = std::make_unique<TFormMain>();
    ASSERT_NE(NameDatabase, nullptr);
    FormMain->Show();
    GetParam().Close(*FormMain);
    const UINT_PTR Guard = SetTimer(nullptr, 0, 10000, &EndTheLoop);

    const int ExitCode = RunMessageLoop();

    KillTimer(nullptr, Guard);
    EXPECT_EQ(ExitCode, 0);
    EXPECT_FALSE(IsWindowVisible(FormMain->Handle()));
    // The window holds the connection, and the file open, until it is destroyed.
    EXPECT_NE(NameDatabase, nullptr);
    EXPECT_FALSE(DeleteFileW(L"tavrilo.db3"));
    FormMain.reset();
    EXPECT_EQ(NameDatabase, nullptr);
    EXPECT_TRUE(DeleteFileW(L"tavrilo.db3")) << GetLastError();
}

INSTANTIATE_TEST_SUITE_P(Ways, LifecycleTest, ::testing::ValuesIn(WaysToClose),
                         [](const ::testing::TestParamInfo<TWayToClose>& Info) {
                             return std::string(Info.param.Name);
                         });
