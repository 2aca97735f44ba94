// Generate clicks over real name databases, the messages of a failed opening or pick, and how
// the name shows: as plain text, decoded, sized, placed and copied.
#include "WindowTest.h"
#include "db/SqliteDatabase.h"
#include "names/Names.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const std::string GenerateMessage(GenerateFailedMessage);
const std::string OpenMessage(OpenFailedMessage);

// The clipboard's text, or none.
std::wstring ClipboardText(HWND Owner) {
    std::wstring Text;
    if (!OpenClipboard(Owner)) {
        return Text;
    }
    if (const HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* Locked = static_cast<const wchar_t*>(GlobalLock(Data))) {
            Text = Locked;
            GlobalUnlock(Data);
        }
    }
    CloseClipboard();
    return Text;
}

// The entries of the popup menu open on this thread, or none; the first is then chosen with
// the keys, as a person would.
std::vector<std::wstring> ChooseFirstEntry() {
    std::vector<std::wstring> Entries;
    const HWND Menu = FindWindowW(L"#32768", nullptr);
    if (Menu == nullptr || !IsWindowVisible(Menu)) {
        return Entries;
    }
    const auto Items = reinterpret_cast<HMENU>(SendMessageW(Menu, MN_GETHMENU, 0, 0));
    for (int Index = 0; Index < GetMenuItemCount(Items); ++Index) {
        std::wstring Text(64, L'\0');
        Text.resize(static_cast<std::size_t>(
            GetMenuStringW(Items, static_cast<UINT>(Index), Text.data(), 64, MF_BYPOSITION)));
        Entries.push_back(Text);
    }
    PostMessageW(Menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(Menu, WM_KEYDOWN, VK_RETURN, 0);
    return Entries;
}

struct TCategoryCase {
    int Category;
    std::vector<std::wstring> Expected;
};

void PrintTo(const TCategoryCase& Case, std::ostream* Out) {
    *Out << "category " << Case.Category;
}

const std::vector<std::wstring> AllNames{L"Freckles", L"Dotty", L"Raven", L"Oreo",
                                         L"Cocoa",    L"Daisy", L"Ash",   L"Picasso",
                                         L"Sunny",    L"Blaze", L"Dusty"};

class GenerateCategoryTest : public WindowTest,
                             public ::testing::WithParamInterface<TCategoryCase> {};

using GenerateTest = WindowTest;

} // namespace

TEST_P(GenerateCategoryTest, GivesANameOfTheChosenCategory) {
    const TCategoryCase& Case = GetParam();
    // Category words in any letter case, and a row in none of the nine categories.
    WriteNames({{"Appaloosa", "Freckles"},
                {"APPALOOSA", "Dotty"},
                {"black", "Raven"},
                {"Black White", "Oreo"},
                {"Brown", "Cocoa"},
                {"Female", "Daisy"},
                {"Gray", "Ash"},
                {"Paint", "Picasso"},
                {"Palomino", "Sunny"},
                {"Red", "Blaze"},
                {"Roan", "Dusty"}});
    OpenWindow();
    const HWND DogLabel = Control(DogLabelId);

    for (int Click = 0; Click < 20; ++Click) {
        Generate(Case.Category);
        const std::wstring Name = TextOf(DogLabel);
        EXPECT_NE(std::find(Case.Expected.begin(), Case.Expected.end(), Name), Case.Expected.end());
    }
    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(SendMessageW(Control(DogCategoryId), CB_GETCURSEL, 0, 0), Case.Category);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, GenerateCategoryTest,
    ::testing::Values(TCategoryCase{0, AllNames}, TCategoryCase{1, {L"Freckles", L"Dotty"}},
                      TCategoryCase{2, {L"Raven"}}, TCategoryCase{3, {L"Oreo"}},
                      TCategoryCase{4, {L"Cocoa"}}, TCategoryCase{5, {L"Daisy"}},
                      TCategoryCase{6, {L"Ash"}}, TCategoryCase{7, {L"Picasso"}},
                      TCategoryCase{8, {L"Sunny"}}, TCategoryCase{9, {L"Blaze"}}),
    [](const ::testing::TestParamInfo<TCategoryCase>& Info) {
        return "Category" + std::to_string(Info.param.Category);
    });

TEST_F(GenerateTest, TwelveClicksOnTwelveNamesShowTwelveDifferentNames) {
    std::vector<TNameEntry> Entries;
    for (const char* Name : {"Domino", "Magpie", "Orca", "Panda", "Penguin", "Piano", "Puffin",
                             "Tuxedo", "Badger", "Inkblot", "Lapwing", "Pierrot"}) {
        Entries.push_back({"Black White", Name});
    }
    WriteNames(Entries);
    OpenWindow();

    std::vector<std::wstring> Names;
    for (int Click = 0; Click < 12; ++Click) {
        Generate(3);
        Names.push_back(TextOf(Control(DogLabelId)));
    }
    std::ranges::sort(Names);
    EXPECT_EQ(std::ranges::adjacent_find(Names), Names.end());
    EXPECT_EQ(std::ranges::count(Names, L""), 0);
    EXPECT_TRUE(Shown.empty());
}

TEST_F(GenerateTest, UnopenableFileShowsTheOpeningMessageBeforeTheWindow) {
    // A folder in place of the file: SQLite can not open it as a database.
    std::filesystem::create_directory(NameDatabaseFileName);
    OpenWindow();

    ASSERT_EQ(Texts(), std::vector<std::string>{OpenMessage});
    // Modal to the window, which is not on the screen yet.
    EXPECT_EQ(Shown.front().Owner, Window->Handle());
    EXPECT_FALSE(Shown.front().OwnerVisible);
    EXPECT_EQ(NameDatabase, nullptr);
    EXPECT_TRUE(IsWindowVisible(Window->Handle()));

    Generate(0);
    Generate(3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{OpenMessage, GenerateMessage, GenerateMessage}));

    // A failed opening is not retried, even once a good file is there.
    std::filesystem::remove(NameDatabaseFileName);
    WriteNames({{"Black", "Midnight"}});
    Generate(0);
    EXPECT_EQ(Texts().size(), 4u);
    EXPECT_EQ(Texts().back(), GenerateMessage);
    EXPECT_EQ(TextOf(Control(DogLabelId)), L"");
}

TEST_F(GenerateTest, NameShowsAsPlainDecodedTextSizedToItOnOneLine) {
    // An ampersand would underline the next letter of a control that reads mnemonics.
    const std::string Name = "\xc5\x9anie\xc5\xbcka & \xc3\x98rn <b>";
    WriteNames({{"Gray", Name}});
    OpenWindow();
    const HWND DogLabel = Control(DogLabelId);

    Generate(6);

    EXPECT_EQ(TextOf(DogLabel), L"\u015anie\u017cka & \u00d8rn <b>");
    const auto Style = static_cast<DWORD>(GetWindowLongPtrW(DogLabel, GWL_STYLE));
    EXPECT_TRUE(Style & SS_NOPREFIX);
    // As wide as the whole text in the name's font, and as high as the font.
    const RECT Place = PlaceOf(DogLabel);
    EXPECT_EQ(Place.right - Place.left, TextWidthIn(DogLabel, TextOf(DogLabel)));
    EXPECT_EQ(Place.bottom - Place.top, MetricsOf(DogLabel).tmHeight);
}

TEST_F(GenerateTest, LongNameWidensTheLabelToTheRightAndIsClippedByTheGroupBox) {
    const std::string Name(200, 'W');
    WriteNames({{"Brown", Name}});
    OpenWindow();
    const HWND DogLabel = Control(DogLabelId);
    const HWND GroupBox1 = Control(GroupBox1Id);
    const RECT Before = PlaceOf(DogLabel);
    RECT Box{};
    GetClientRect(GroupBox1, &Box);
    RECT Client{};
    GetClientRect(Window->Handle(), &Client);

    Generate(4);

    EXPECT_EQ(TextOf(DogLabel), std::wstring(200, L'W'));
    const RECT After = PlaceOf(DogLabel);
    EXPECT_EQ(After.left, Before.left);
    EXPECT_GT(After.right, Box.right);
    RECT BoxAfter{};
    GetClientRect(GroupBox1, &BoxAfter);
    EXPECT_EQ(BoxAfter.right, Box.right);
    RECT ClientAfter{};
    GetClientRect(Window->Handle(), &ClientAfter);
    EXPECT_EQ(ClientAfter.right, Client.right);
    // Right of the group box, the window shows its own background, not the name.
    RedrawWindow(Window->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const RECT BoxPlace = PlaceOf(GroupBox1);
    const HDC Screen = GetDC(Window->Handle());
    for (LONG X = BoxPlace.right + 1; X < Client.right; ++X) {
        EXPECT_EQ(GetPixel(Screen, X, BoxPlace.top + After.top + 10), GetSysColor(COLOR_BTNFACE));
    }
    ReleaseDC(Window->Handle(), Screen);
}

TEST_F(GenerateTest, NameIsCopiedFromItsMenuAndWithCtrlCAndNeverTakesTheFocus) {
    WriteNames({{"Red", "Ruby"}, {"Black", "Midnight"}});
    OpenWindow();
    Generate(9);
    const HWND Focus = GetFocus();
    const HWND DogLabel = Control(DogLabelId);

    PressKey(*Window, 'C', VK_CONTROL);
    EXPECT_EQ(ClipboardText(Window->Handle()), L"Ruby");

    // A right click on the name opens its menu, whose first entry, Copy, is chosen from the
    // keys; the name shown before is listed after it.
    Generate(2);
    PostMessageW(DogLabel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(DogLabel, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    Pump(*Window);
    EXPECT_EQ(GetFocus(), Focus);
    RECT Name{};
    GetWindowRect(DogLabel, &Name);
    std::vector<std::wstring> Entries;
    {
        // The menu runs its own loop: a timer of the thread finds it there.
        const TThreadTimer Chooser([&Entries] {
            if (Entries.empty()) {
                Entries = ChooseFirstEntry();
            }
        });
        PostMessageW(DogLabel, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
        PostMessageW(DogLabel, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        Pump(*Window);
    }
    EXPECT_EQ(Entries, (std::vector<std::wstring>{L"&Copy\tCtrl+C", L"", L"Ruby"}));
    Pump(*Window);
    EXPECT_EQ(ClipboardText(Window->Handle()), L"Midnight");
    EXPECT_EQ(GetFocus(), Focus);
}

TEST_F(GenerateTest, EnterPressesTheFocusedButtonAndDoesNothingOnTheList) {
    WriteNames({{"Red", "Ruby"}});
    OpenWindow();
    SendMessageW(Control(DogCategoryId), CB_SETCURSEL, 9, 0);

    ASSERT_EQ(GetFocus(), Control(DogCategoryId));
    PressKey(*Window, VK_RETURN);
    EXPECT_EQ(TextOf(Control(DogLabelId)), L"");

    SetFocus(Control(ButtonGenerateId));
    PressKey(*Window, VK_RETURN);
    EXPECT_EQ(TextOf(Control(DogLabelId)), L"Ruby");

    SetFocus(Control(ButtonCloseId));
    PressKey(*Window, VK_RETURN);
    MSG Quit{};
    EXPECT_TRUE(PeekMessageW(&Quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_FALSE(IsWindowVisible(Window->Handle()));
    EXPECT_TRUE(Shown.empty());
}
