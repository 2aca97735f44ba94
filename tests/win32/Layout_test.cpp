// The window as its layout gives it, on the real controls: places, sizes, captions, fonts,
// colours on the screen, the list, the focus and the start state.
#include "WindowTest.h"
#include "form/Form.h"
#include "form/Layout.h"
#include "form/Look.h"
#include "names/Names.h"
#include "ui/win32/Utf16.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string_view>

// A row of the layout table, by its control's name, in test output.
void PrintTo(const TDesignControl& Control, std::ostream* Out) {
    *Out << Control.Name;
}

namespace {

// A control's settings beside its place in the layout: its identifier, its caption and the
// font it asks for.
struct TSettings {
    int Id;
    std::string_view Caption;
    std::string_view Family;
    int PixelHeight;
    bool Heavy;
    bool Underline;
};

const TSettings& SettingsOf(std::string_view Control) {
    static const std::map<std::string_view, TSettings> Settings{
        {"FormMain", {0, "", "", 0, false, false}},
        {"GroupBox1", {GroupBox1Id, NameCaption, DefaultFamily, DefaultPixelSize, false, false}},
        {"DogLabel", {DogLabelId, "", NameFamily, NamePixelSize, true, false}},
        {"GroupBox2",
         {GroupBox2Id, CategoryCaption, DefaultFamily, DefaultPixelSize, false, false}},
        {"DogCategory",
         {DogCategoryId, "-- Any --", DefaultFamily, DefaultPixelSize, false, false}},
        {"ButtonGenerate",
         {ButtonGenerateId, GenerateButtonText, DefaultFamily, DefaultPixelSize, false, false}},
        {"ButtonClose",
         {ButtonCloseId, CloseButtonText, DefaultFamily, DefaultPixelSize, false, false}},
        {"LabelLink",
         {LabelLinkId, TAVRILO_WEB_ADDRESS, DefaultFamily, LinkPixelSize, false, true}},
    };
    return Settings.at(Control);
}

int ScreenDpi() {
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi;
}

// The face the font mapper chose for Control's font.
std::wstring FaceOf(HWND Control) {
    const auto Font = reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0));
    const HDC Context = GetDC(nullptr);
    const HGDIOBJ Chosen = SelectObject(Context, Font);
    std::wstring Face(LF_FACESIZE, L'\0');
    Face.resize(static_cast<std::size_t>(GetTextFaceW(Context, LF_FACESIZE, Face.data()) - 1));
    SelectObject(Context, Chosen);
    ReleaseDC(nullptr, Context);
    return Face;
}

int CALLBACK KeepHeaviest(const LOGFONTW* Face, const TEXTMETRICW*, DWORD, LPARAM Data) {
    auto* Weight = reinterpret_cast<LONG*>(Data);
    *Weight = std::max(*Weight, Face->lfWeight);
    return 1;
}

// The heaviest weight of the faces of Family that the system has.
LONG HeaviestWeightOf(const std::wstring& Family) {
    LOGFONTW Wanted{};
    Wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(Wanted.lfFaceName, Family.c_str(), LF_FACESIZE);
    LONG Heaviest = 0;
    const HDC Screen = GetDC(nullptr);
    EnumFontFamiliesExW(Screen, &Wanted, &KeepHeaviest, reinterpret_cast<LPARAM>(&Heaviest), 0);
    ReleaseDC(nullptr, Screen);
    return Heaviest;
}

// The colour of the pixel at Point of Control's client area, as the screen shows it.
COLORREF PixelAt(HWND Control, POINT Point) {
    const HDC Context = GetDC(Control);
    const COLORREF Colour = GetPixel(Context, Point.x, Point.y);
    ReleaseDC(Control, Context);
    return Colour;
}

// How many pixels of Control's client area show Colour.
int PixelsOf(HWND Control, COLORREF Colour) {
    RECT Client{};
    GetClientRect(Control, &Client);
    const HDC Context = GetDC(Control);
    int Count = 0;
    for (int Y = 0; Y < Client.bottom; ++Y) {
        for (int X = 0; X < Client.right; ++X) {
            Count += GetPixel(Context, X, Y) == Colour ? 1 : 0;
        }
    }
    ReleaseDC(Control, Context);
    return Count;
}

// Paints Form now and waits until the screen has it.
void Paint(TFormMain& Form) {
    RedrawWindow(Form.Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(Form);
    GdiFlush();
}

class LayoutRowTest : public WindowTest, public ::testing::WithParamInterface<TDesignControl> {};

} // namespace

TEST_P(LayoutRowTest, ControlFollowsTheLayout) {
    const TDesignControl& Design = GetParam();
    const TSettings& Row = SettingsOf(Design.Name);
    OpenWindow();
    const HWND Control = this->Control(Row.Id);
    ASSERT_NE(Control, nullptr);

    const int ParentId = SettingsOf(Design.Parent).Id;
    const HWND Parent = ParentId == 0 ? Window->Handle() : this->Control(ParentId);
    EXPECT_EQ(GetParent(Control), Parent);
    const double Scale = ScaleOf(Window->Handle());
    const RECT Place = PlaceOf(Control);
    EXPECT_EQ(Place.left, Scaled(Design.Place.X, Scale));
    const auto Font = reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0));
    ASSERT_NE(Font, nullptr);
    const TEXTMETRICW Metrics = MetricsOf(Control);
    const std::wstring Face = FaceOf(Control);
    if (Design.SizedToText) {
        // Sized to its text on one line: as wide as the text (the layout's width while empty)
        // and as high as the font.
        const std::wstring Text = TextOf(Control);
        EXPECT_EQ(Place.right - Place.left,
                  Text.empty() ? Scaled(Design.Place.Width, Scale) : TextWidthIn(Control, Text));
        EXPECT_EQ(Place.bottom - Place.top, Metrics.tmHeight);
    } else {
        EXPECT_EQ(Place.top, Scaled(Design.Place.Y, Scale));
        EXPECT_EQ(Place.right - Place.left, Scaled(Design.Place.Width, Scale));
        EXPECT_EQ(Place.bottom - Place.top, Scaled(Design.Place.Height, Scale));
    }
    EXPECT_EQ(TextOf(Control), Utf16(Row.Caption));

    // The font asked for, at the screen's density; where its family is missing, what the font
    // mapper gives in its place: a sans-serif of the same character height.
    LOGFONTW Asked{};
    ASSERT_NE(GetObjectW(Font, sizeof(Asked), &Asked), 0);
    EXPECT_EQ(std::wstring(Asked.lfFaceName), std::wstring(Row.Family.begin(), Row.Family.end()));
    EXPECT_EQ(Asked.lfHeight, -MulDiv(Row.PixelHeight, ScreenDpi(), 96));
    EXPECT_EQ(Asked.lfUnderline != 0, Row.Underline);
    EXPECT_EQ(Metrics.tmUnderlined != 0, Row.Underline);
    // The mapper may round a stand-in's character height by a pixel.
    EXPECT_NEAR(Metrics.tmHeight - Metrics.tmInternalLeading,
                MulDiv(Row.PixelHeight, ScreenDpi(), 96), 1)
        << "shown in " << testing::PrintToString(Face);
    // A proportional font: for TEXTMETRIC the flag means "not fixed pitch".
    EXPECT_TRUE(Metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);
    if (Row.Heavy) {
        EXPECT_EQ(Asked.lfWeight, FW_BLACK);
        EXPECT_GE(Metrics.tmWeight, HeaviestWeightOf(Face))
            << "shown in " << testing::PrintToString(Face);
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, LayoutRowTest, ::testing::ValuesIn(MainWindowLayout),
                         [](const ::testing::TestParamInfo<TDesignControl>& Info) {
                             return std::string(Info.param.Name);
                         });

using LayoutTest = WindowTest;

TEST_F(LayoutTest, WindowIsAFixedDialogCentredOnTheScreen) {
    OpenWindow();
    const HWND Form = Window->Handle();
    EXPECT_EQ(TextOf(Form), Utf16("Tavrilo - " TAVRILO_WEB_ADDRESS));
    EXPECT_EQ(TextOf(Form), Utf16(WindowCaption()));

    const double Scale = ScaleOf(Form);
    RECT Client{};
    GetClientRect(Form, &Client);
    EXPECT_EQ(Client.right, Scaled(FormMainClient.Width, Scale));
    EXPECT_EQ(Client.bottom, Scaled(FormMainClient.Height, Scale));

    // A dialog border: a caption with a close box, no sizing frame, no minimise or maximise box.
    const auto Style = static_cast<DWORD>(GetWindowLongPtrW(Form, GWL_STYLE));
    const auto ExtendedStyle = static_cast<DWORD>(GetWindowLongPtrW(Form, GWL_EXSTYLE));
    EXPECT_EQ(Style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(Style & WS_SYSMENU);
    EXPECT_FALSE(Style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD));
    EXPECT_TRUE(ExtendedStyle & WS_EX_DLGMODALFRAME);
    const HMENU SystemMenu = GetSystemMenu(Form, FALSE);
    EXPECT_EQ(GetMenuState(SystemMenu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // Centred on the work area of its screen.
    RECT Frame{};
    GetWindowRect(Form, &Frame);
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof(Monitor);
    GetMonitorInfoW(MonitorFromWindow(Form, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    EXPECT_LE(std::abs((Frame.left + Frame.right) - (Monitor.rcWork.left + Monitor.rcWork.right)),
              1);
    EXPECT_LE(std::abs((Frame.top + Frame.bottom) - (Monitor.rcWork.top + Monitor.rcWork.bottom)),
              1);

    // The button face behind the window.
    EXPECT_EQ(GetClassLongPtrW(Form, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);

    // The program's icon, in the sizes of the caption and of the task switcher.
    for (const auto& [Kind, Size] :
         {std::pair<WPARAM, int>{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}}) {
        const auto Icon = reinterpret_cast<HICON>(SendMessageW(Form, WM_GETICON, Kind, 0));
        ASSERT_NE(Icon, nullptr);
        ICONINFO Info{};
        ASSERT_TRUE(GetIconInfo(Icon, &Info));
        BITMAP Picture{};
        GetObjectW(Info.hbmColor, sizeof(Picture), &Picture);
        EXPECT_EQ(Picture.bmWidth, GetSystemMetrics(Size));
        DeleteObject(Info.hbmColor);
        DeleteObject(Info.hbmMask);
    }
}

TEST_F(LayoutTest, ColoursAsTheScreenShowsThem) {
    WriteNames({{"Red", "Ruby"}});
    OpenWindow();
    Generate(9);
    Paint(*Window);
    const COLORREF ButtonFace = GetSysColor(COLOR_BTNFACE);
    const HWND DogLabel = Control(DogLabelId);
    const HWND GroupBox1 = Control(GroupBox1Id);

    // The window, the inside of the name's group box and the name's own background: all the
    // button face, so the opaque name shows no box of its own.
    EXPECT_EQ(PixelAt(Window->Handle(), {4, 4}), ButtonFace);
    const RECT Name = PlaceOf(DogLabel);
    RECT Box{};
    GetClientRect(GroupBox1, &Box);
    EXPECT_EQ(PixelAt(GroupBox1, {Name.right + 8, (Name.top + Name.bottom) / 2}), ButtonFace);
    EXPECT_EQ(PixelAt(DogLabel, {0, 0}), ButtonFace);
    const int Red = PixelsOf(DogLabel, RGB(NameColour.Red, NameColour.Green, NameColour.Blue));
    const int Face = PixelsOf(DogLabel, ButtonFace);
    RECT Label{};
    GetClientRect(DogLabel, &Label);
    EXPECT_GT(Red, 20);
    // Anti-aliased edges aside, the label is red letters on the button face.
    EXPECT_GT(Red + Face, Label.right * Label.bottom * 3 / 4);

    const HWND Link = Control(LabelLinkId);
    EXPECT_GT(PixelsOf(Link, RGB(LinkColour.Red, LinkColour.Green, LinkColour.Blue)), 20);
    EXPECT_EQ(PixelAt(Link, {0, 0}), ButtonFace);
}

TEST_F(LayoutTest, StartState) {
    OpenWindow();
    EXPECT_EQ(TextOf(Control(DogLabelId)), L"");

    const HWND DogCategory = Control(DogCategoryId);
    const auto Style = static_cast<DWORD>(GetWindowLongPtrW(DogCategory, GWL_STYLE));
    // A drop-down list: no field to type into.
    EXPECT_EQ(Style & 3u, static_cast<DWORD>(CBS_DROPDOWNLIST));
    ASSERT_EQ(SendMessageW(DogCategory, CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(NameCategories.size()));
    for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
        std::wstring Label(64, L'\0');
        Label.resize(static_cast<std::size_t>(SendMessageW(
            DogCategory, CB_GETLBTEXT, Index, reinterpret_cast<LPARAM>(Label.data()))));
        EXPECT_EQ(Label, Utf16(NameCategories[Index].Label));
    }
    EXPECT_EQ(SendMessageW(DogCategory, CB_GETCURSEL, 0, 0), 0);

    // Neither button is the default.
    EXPECT_NE(HIWORD(SendMessageW(Window->Handle(), DM_GETDEFID, 0, 0)), DC_HASDEFID);
    for (const int Id : {ButtonGenerateId, ButtonCloseId}) {
        EXPECT_TRUE(SendMessageW(Control(Id), WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
    }
    EXPECT_TRUE(Shown.empty());
}

TEST_F(LayoutTest, OpenedListShowsEightEntriesAndScrolls) {
    OpenWindow();
    const HWND DogCategory = Control(DogCategoryId);
    SendMessageW(DogCategory, CB_SHOWDROPDOWN, TRUE, 0);
    Pump(*Window);
    COMBOBOXINFO Info{};
    Info.cbSize = sizeof(Info);
    ASSERT_TRUE(GetComboBoxInfo(DogCategory, &Info));
    ASSERT_TRUE(IsWindowVisible(Info.hwndList));

    const auto ItemHeight = static_cast<int>(SendMessageW(Info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(ItemHeight, Scaled(CategoryItemHeight, ScaleOf(Window->Handle())));
    RECT List{};
    GetClientRect(Info.hwndList, &List);
    EXPECT_EQ(List.bottom / ItemHeight, CategoryVisibleItems);
    SCROLLINFO Scroll{};
    Scroll.cbSize = sizeof(Scroll);
    Scroll.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(Info.hwndList, SB_VERT, &Scroll));
    EXPECT_GT(Scroll.nMax - Scroll.nMin + 1, static_cast<int>(Scroll.nPage));
    SendMessageW(DogCategory, CB_SHOWDROPDOWN, FALSE, 0);
    Pump(*Window);
}

TEST_F(LayoutTest, FocusStartsShownOnTheListAndTabsThroughTheButtons) {
    OpenWindow();
    ASSERT_EQ(GetFocus(), Control(DogCategoryId));
    // The focus is shown from the start, not only after a key.
    EXPECT_FALSE(SendMessageW(Control(DogCategoryId), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);

    std::vector<int> Visited{GetDlgCtrlID(GetFocus())};
    for (int Press = 0; Press < 3; ++Press) {
        PressKey(*Window, VK_TAB);
        Visited.push_back(GetDlgCtrlID(GetFocus()));
    }
    EXPECT_EQ(Visited,
              (std::vector<int>{DogCategoryId, ButtonGenerateId, ButtonCloseId, DogCategoryId}));
}

TEST_F(LayoutTest, CaptionsFitTheirControls) {
    OpenWindow();
    // A stand-in font may be wider or taller than the one asked for: no caption is cut.
    for (const int Id : {GroupBox1Id, GroupBox2Id, ButtonGenerateId, ButtonCloseId}) {
        const HWND Control = this->Control(Id);
        const RECT Place = PlaceOf(Control);
        EXPECT_LT(TextWidthIn(Control, TextOf(Control)), Place.right - Place.left) << Id;
        EXPECT_LT(MetricsOf(Control).tmHeight, Place.bottom - Place.top) << Id;
    }
    // The list lies inside its group box's frame.
    RECT Box{};
    GetClientRect(Control(GroupBox2Id), &Box);
    const RECT List = PlaceOf(Control(DogCategoryId));
    EXPECT_LT(List.right, Box.right);
    EXPECT_LT(List.bottom, Box.bottom);
}

TEST_F(LayoutTest, NameStandsAtTheLeftWithItsCapitalsInTheMiddleOfTheFrame) {
    // Capitals with flat tops and feet: their ink spans the height of the capitals.
    WriteNames({{"Red", "HILL"}});
    OpenWindow();
    Generate(9);
    Paint(*Window);
    const HWND DogLabel = Control(DogLabelId);
    const HWND GroupBox1 = Control(GroupBox1Id);
    const RECT Name = PlaceOf(DogLabel);
    EXPECT_EQ(Name.left, Scaled(DesignOf("DogLabel").X, ScaleOf(Window->Handle())));

    // The rows of the red ink, at half cover or more, in the group box.
    LONG InkTop = -1;
    LONG InkBottom = -1;
    const HDC Label = GetDC(DogLabel);
    for (LONG Row = 0; Row < Name.bottom - Name.top; ++Row) {
        for (LONG Column = 0; Column < Name.right - Name.left; ++Column) {
            const COLORREF Pixel = GetPixel(Label, Column, Row);
            if (GetRValue(Pixel) - GetGValue(Pixel) > 128) {
                InkTop = InkTop < 0 ? Name.top + Row : InkTop;
                InkBottom = Name.top + Row;
                break;
            }
        }
    }
    ReleaseDC(DogLabel, Label);
    ASSERT_GE(InkTop, 0);
    // The frame's lines in a column right of the name: the nearest rows above and below the
    // ink's middle in another colour than the inside.
    RECT Box{};
    GetClientRect(GroupBox1, &Box);
    const POINT Middle{Box.right - 20, (InkTop + InkBottom) / 2};
    ASSERT_GT(Middle.x, Name.right);
    const COLORREF Inside = PixelAt(GroupBox1, Middle);
    LONG Top = Middle.y;
    while (Top > 0 && PixelAt(GroupBox1, {Middle.x, Top - 1}) == Inside) {
        --Top;
    }
    LONG Bottom = Middle.y;
    while (Bottom < Box.bottom - 1 && PixelAt(GroupBox1, {Middle.x, Bottom + 1}) == Inside) {
        ++Bottom;
    }

    // The same room above and below the capitals, within a pixel.
    EXPECT_LE(std::abs((InkTop - Top) - (Bottom - InkBottom)), 1)
        << InkTop - Top << " px above the capitals, " << Bottom - InkBottom << " below";
    EXPECT_TRUE(Top > 0 && Bottom < Box.bottom - 1);
}
