// The name's menu on Windows' own controls: Copy, then the names shown earlier in the run, one
// of which it shows again when chosen; opened by a right click on the name (WM_CONTEXTMENU from
// the name), or by the Menu key (VK_APPS) or Shift+F10 wherever the focus is in the window.
#include "WindowTest.h"

#include <gtest/gtest.h>

namespace {

const std::wstring Copy = L"&Copy\tCtrl+C";

// How the test opens the menu: a right click on the name, or a key on the focused control.
enum class TOpening { RightClick, MenuKey, ShiftF10 };

class NameMenuTest : public WindowTest {
protected:
    // Makes the window over a name database of one name in each of five categories and clicks
    // Generate on those categories in turn: Freckles, Raven, Salt & Pepper, Cocoa and Ash.
    void OpenWindowAndGenerateFive() {
        WriteNames({{"Appaloosa", "Freckles"},
                    {"Black", "Raven"},
                    {"Black White", "Salt & Pepper"},
                    {"Brown", "Cocoa"},
                    {"Gray", "Ash"}});
        OpenWindow();
        for (const int Category : {1, 2, 3, 4, 6}) {
            Generate(Category);
        }
        SendMessageW(Control(DogCategoryId), CB_SETCURSEL, 0, 0);
        SetFocus(Control(DogCategoryId));
        ASSERT_EQ(TextOf(Control(DogLabelId)), L"Ash");
    }

    // Opens the name's menu as Opening says, presses Keys in it and returns its entries.
    std::vector<std::wstring> UseNameMenu(TOpening Opening, const std::vector<WORD>& Keys) {
        return UseMenu(
            *Window,
            [this, Opening] {
                switch (Opening) {
                case TOpening::RightClick: {
                    const HWND DogLabel = Control(DogLabelId);
                    PostMessageW(DogLabel, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
                    PostMessageW(DogLabel, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
                    Pump(*Window);
                    break;
                }
                case TOpening::MenuKey:
                    PressKey(*Window, VK_APPS);
                    break;
                case TOpening::ShiftF10:
                    PressKey(*Window, VK_F10, VK_SHIFT);
                    break;
                }
            },
            Keys);
    }
};

struct TKeyCase {
    const char* Name;
    TOpening Opening;
    int FocusId;
    bool Choose; // Down to the newest earlier name and Enter, or Escape.
};

void PrintTo(const TKeyCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class NameMenuKeyTest : public NameMenuTest, public ::testing::WithParamInterface<TKeyCase> {};

} // namespace

TEST_F(NameMenuTest, ListsTheEarlierNamesNewestFirstAndShowsTheChosenOneAgain) {
    OpenWindowAndGenerateFive();
    const HWND DogLabel = Control(DogLabelId);
    const HWND Focus = GetFocus();

    // Down to Copy, over the separator to Cocoa, on to Salt & Pepper, and Enter.
    const std::vector<std::wstring> Entries =
        UseNameMenu(TOpening::RightClick, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});

    // The name shown now is not listed; the "&" shows as it is, marking no access key.
    EXPECT_EQ(Entries, (std::vector<std::wstring>{Copy, L"", L"Cocoa", L"Salt && Pepper", L"Raven",
                                                  L"Freckles"}));
    EXPECT_EQ(TextOf(DogLabel), L"Salt & Pepper");
    // Sized to it as a drawn name is; the focus stays where it was.
    EXPECT_EQ(PlaceOf(DogLabel).right - PlaceOf(DogLabel).left,
              TextWidthIn(DogLabel, L"Salt & Pepper"));
    EXPECT_EQ(GetFocus(), Focus);

    // The name it replaced comes first; Escape closes the menu and changes nothing.
    EXPECT_EQ(UseNameMenu(TOpening::RightClick, {VK_DOWN, VK_ESCAPE}),
              (std::vector<std::wstring>{Copy, L"", L"Ash", L"Cocoa", L"Raven", L"Freckles"}));
    EXPECT_EQ(TextOf(DogLabel), L"Salt & Pepper");
    EXPECT_EQ(GetFocus(), Focus);
    EXPECT_TRUE(Shown.empty());
}

TEST_F(NameMenuTest, BeforeTheFirstNameHoldsCopyAlone) {
    WriteNames({{"Red", "Ruby"}});
    OpenWindow();

    EXPECT_EQ(UseNameMenu(TOpening::MenuKey, {VK_ESCAPE}), std::vector<std::wstring>{Copy});
    Generate(9);
    EXPECT_EQ(UseNameMenu(TOpening::MenuKey, {VK_ESCAPE}), std::vector<std::wstring>{Copy});
    EXPECT_EQ(TextOf(Control(DogLabelId)), L"Ruby");
}

TEST_P(NameMenuKeyTest, OpensWhereverTheFocusIs) {
    const TKeyCase& Case = GetParam();
    OpenWindowAndGenerateFive();
    SetFocus(Control(Case.FocusId));
    Pump(*Window);

    const std::vector<std::wstring> Entries =
        UseNameMenu(Case.Opening, Case.Choose ? std::vector<WORD>{VK_DOWN, VK_DOWN, VK_RETURN}
                                              : std::vector<WORD>{VK_DOWN, VK_ESCAPE});

    ASSERT_EQ(Entries.size(), 6u);
    EXPECT_EQ(Entries.front(), Copy);
    EXPECT_EQ(TextOf(Control(DogLabelId)), Case.Choose ? L"Cocoa" : L"Ash");
    EXPECT_EQ(GetFocus(), Control(Case.FocusId));
    EXPECT_TRUE(IsWindowVisible(Window->Handle()));
    EXPECT_TRUE(Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NameMenuKeyTest,
    ::testing::Values(TKeyCase{"MenuKeyOnTheList", TOpening::MenuKey, DogCategoryId, true},
                      TKeyCase{"MenuKeyOnGenerate", TOpening::MenuKey, ButtonGenerateId, false},
                      TKeyCase{"MenuKeyOnClose", TOpening::MenuKey, ButtonCloseId, true},
                      TKeyCase{"ShiftF10OnTheList", TOpening::ShiftF10, DogCategoryId, false},
                      TKeyCase{"ShiftF10OnGenerate", TOpening::ShiftF10, ButtonGenerateId, true},
                      TKeyCase{"ShiftF10OnClose", TOpening::ShiftF10, ButtonCloseId, false}),
    [](const ::testing::TestParamInfo<TKeyCase>& Info) { return std::string(Info.param.Name); });
