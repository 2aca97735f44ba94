#include "ui/win32/FormMain.h"

#include "db/SqliteDatabase.h"
#include "form/Layout.h"
#include "form/Look.h"
#include "names/Names.h"
#include "ui/win32/Clipboard.h"
#include "ui/win32/Font.h"
#include "ui/win32/GroupBox.h"
#include "ui/win32/NameMenu.h"
#include "ui/win32/Screen.h"
#include "ui/win32/SystemFunction.h"
#include "ui/win32/TextMeasure.h"
#include "ui/win32/Utf16.h"

#include <optional>
#include <string>
#include <string_view>
// commctrl.h needs the declarations of windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>
// clang-format on

std::unique_ptr<TFormMain> FormMain;
std::unique_ptr<TSqliteDatabase> NameDatabase;

namespace {

constexpr wchar_t WindowClassName[] = L"TFormMain";
// The program's icon in its resources: the first icon, which the shell shows for the file.
constexpr int ProgramIconId = 1;

constexpr COLORREF ColourRef(const TColour& Colour) {
    return RGB(Colour.Red, Colour.Green, Colour.Blue);
}

} // namespace

TFormMain::TFormMain(TWebOpener WebOpener, TMessageShower MessageShower)
    : OpenWebAddress(std::move(WebOpener))
    , ShowMessageText(std::move(MessageShower)) {
    // The system's own controls, with its visual styles (the program's manifest asks for them).
    INITCOMMONCONTROLSEX CommonControls{sizeof(CommonControls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&CommonControls);
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof(Class);
    Class.lpfnWndProc = WindowProcedure;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = WindowClassName;
    // The class stays registered for the process; a later window uses it again.
    if (RegisterClassExW(&Class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        ThrowLastError("RegisterClassExW");
    }

    BigIcon.reset(static_cast<HICON>(LoadImageW(Instance, MAKEINTRESOURCEW(ProgramIconId),
                                                IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                GetSystemMetrics(SM_CYICON), 0)));
    SmallIcon.reset(static_cast<HICON>(LoadImageW(Instance, MAKEINTRESOURCEW(ProgramIconId),
                                                  IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0)));
    // Font heights follow the screen's density; positions and sizes the default font's height.
    const int Dpi = ScreenDpi();
    DefaultFont = MakeFont(DefaultFamily, DefaultPixelSize, Dpi, FW_NORMAL, false);
    NameFont = MakeFont(NameFamily, NamePixelSize, Dpi, FW_BLACK, false);
    LinkFont = MakeFont(DefaultFamily, LinkPixelSize, Dpi, FW_NORMAL, true);
    Scale = LayoutScale(TTextMeasure(DefaultFont.get()).TextHeight());

    NameMenu.reset(CreatePopupMenu());
    AppendMenuW(NameMenu.get(), MF_STRING, CopyNameCommand, L"&Copy\tCtrl+C");
    ACCEL Copy{FCONTROL | FVIRTKEY, 'C', CopyNameCommand};
    Accelerators.reset(CreateAcceleratorTableW(&Copy, 1));

    // A dialog border: fixed size, a close box, no minimise or maximise box.
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    constexpr DWORD ExtendedStyle = WS_EX_DLGMODALFRAME;
    RECT Frame{0, 0, Scaled(FormMainClient.Width, Scale), Scaled(FormMainClient.Height, Scale)};
    AdjustWindowRectEx(&Frame, Style, FALSE, ExtendedStyle);
    const HWND Created = CreateWindowExW(
        ExtendedStyle, WindowClassName, Utf16(WindowCaption()).c_str(), Style, 0, 0,
        Frame.right - Frame.left, Frame.bottom - Frame.top, nullptr, nullptr, Instance, this);
    if (Created == nullptr) {
        ThrowLastError("CreateWindowExW");
    }
    Window.reset(Created);
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(BigIcon.get()));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallIcon.get()));
    CreateControls();
    CentreOnScreen(Handle());

    FormCreate();
}

TFormMain::~TFormMain() {
    FormDestroy();
    Annotations.Clear();
    // The window goes first, while the fonts, icons and menu it uses are still there.
    Window.reset();
}

void TFormMain::Show() {
    ShowWindow(Handle(), SW_SHOWNORMAL);
    UpdateWindow(Handle());
    SetForegroundWindow(Handle());
    // The focus rectangle shows from the start, not only once a key has been pressed.
    SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

bool TFormMain::TranslateKeys(MSG& Message) {
    // Alt+F4 closes the window whichever control has the focus: a drop-down list may keep the
    // keys it gets with Alt to itself.
    if (Message.message == WM_SYSKEYDOWN && Message.wParam == VK_F4 &&
        (HIWORD(Message.lParam) & KF_ALTDOWN) != 0) {
        PostMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    // The Menu key and Shift+F10 open the name's menu whichever control has the focus: Windows
    // leaves them to that control, and a drop-down list does not pass them on.
    if (const TNameMenuKey Key = NameMenuKeyOf(Message); Key != TNameMenuKey::None) {
        if (Key == TNameMenuKey::Opens) {
            ShowNameMenu(MAKELPARAM(-1, -1));
        }
        return true;
    }
    return TranslateAcceleratorW(Handle(), Accelerators.get(), &Message) != 0 ||
           IsDialogMessageW(Handle(), &Message) != 0;
}

LRESULT CALLBACK TFormMain::WindowProcedure(HWND Handle, UINT Message, WPARAM WParam,
                                            LPARAM LParam) {
    if (Message == WM_NCCREATE) {
        const auto* Creation = reinterpret_cast<const CREATESTRUCTW*>(LParam);
        SetWindowLongPtrW(Handle, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(Creation->lpCreateParams));
    }
    // Until the window is made, and while it is destroyed, Windows' defaults serve.
    auto* Form = reinterpret_cast<TFormMain*>(GetWindowLongPtrW(Handle, GWLP_USERDATA));
    if (Form == nullptr || Form->Handle() != Handle) {
        return DefWindowProcW(Handle, Message, WParam, LParam);
    }
    return Form->HandleMessage(Message, WParam, LParam);
}

LRESULT TFormMain::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
    switch (Message) {
    case WM_COMMAND:
        HandleCommand(LOWORD(WParam), HIWORD(WParam));
        return 0;
    case WM_GETFONT:
        // The window's default font, which its controls have too.
        return reinterpret_cast<LRESULT>(DefaultFont.get());
    case WM_CTLCOLORSTATIC:
        return ColourStatic(reinterpret_cast<HWND>(LParam), reinterpret_cast<HDC>(WParam));
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(WParam) == LabelLink) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_CONTEXTMENU:
        // A right click on the name, or the keyboard's request from whichever control.
        if (reinterpret_cast<HWND>(WParam) == DogLabel ||
            (GET_X_LPARAM(LParam) == -1 && GET_Y_LPARAM(LParam) == -1)) {
            ShowNameMenu(LParam);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(WParam) == WA_INACTIVE && IsChild(Handle(), GetFocus())) {
            LastFocus = GetFocus();
        }
        break;
    case WM_SETFOCUS:
        // The window passes the focus on to its control that had it last, at first the list.
        SetFocus(LastFocus != nullptr ? LastFocus : DogCategory);
        return 0;
    case WM_GETOBJECT:
        // A screen reader asks for the window's accessible object.
        Annotations.SetUp();
        break;
    case WM_CLOSE:
        // The close box, Alt+F4 and the Close button all come here.
        ShowWindow(Handle(), SW_HIDE);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Handle(), Message, WParam, LParam);
}

void TFormMain::CreateControls() {
    const auto Make = [this](HWND Parent, const wchar_t* Class, const std::wstring& Text,
                             DWORD Style, DWORD ExtendedStyle, const TDesignRect& Design, int Id,
                             HFONT Font) {
        const HWND Control = CreateWindowExW(
            ExtendedStyle, Class, Text.c_str(), WS_CHILD | WS_VISIBLE | Style,
            Scaled(Design.X, Scale), Scaled(Design.Y, Scale), Scaled(Design.Width, Scale),
            Scaled(Design.Height, Scale), Parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
            GetModuleHandleW(nullptr), nullptr);
        if (Control == nullptr) {
            ThrowLastError("CreateWindowExW");
        }
        SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
        return Control;
    };
    const HFONT Default = DefaultFont.get();
    // Created in the tab order; the name and the link take no focus. A group box holding a
    // control that takes the focus is a control parent, so that Tab goes into it.
    GroupBox1 = Make(Handle(), WC_BUTTONW, Utf16(NameCaption), BS_GROUPBOX, 0,
                     DesignOf("GroupBox1"), GroupBox1Id, Default);
    DogLabel = Make(GroupBox1, WC_STATICW, L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0,
                    DesignOf("DogLabel"), DogLabelId, NameFont.get());
    GroupBox2 = Make(Handle(), WC_BUTTONW, Utf16(CategoryCaption), BS_GROUPBOX, WS_EX_CONTROLPARENT,
                     DesignOf("GroupBox2"), GroupBox2Id, Default);
    // A drop-down list's height is that of the opened list; its closed height comes below.
    constexpr TDesignRect DogCategoryDesign = DesignOf("DogCategory");
    TDesignRect Opened = DogCategoryDesign;
    Opened.Height += CategoryVisibleItems * CategoryItemHeight + 2;
    DogCategory = Make(GroupBox2, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0,
                       Opened, DogCategoryId, Default);
    ButtonGenerate =
        Make(Handle(), WC_BUTTONW, Utf16(GenerateButtonText), BS_PUSHBUTTON | WS_TABSTOP, 0,
             DesignOf("ButtonGenerate"), ButtonGenerateId, Default);
    ButtonClose = Make(Handle(), WC_BUTTONW, Utf16(CloseButtonText), BS_PUSHBUTTON | WS_TABSTOP, 0,
                       DesignOf("ButtonClose"), ButtonCloseId, Default);
    LabelLink =
        Make(Handle(), WC_STATICW, Utf16(WebAddress()), SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY,
             0, DesignOf("LabelLink"), LabelLinkId, LinkFont.get());
    for (const HWND Box : {GroupBox1, GroupBox2}) {
        FillWithButtonFace(Box);
    }
    // The controls that screen readers read more of than Windows tells them.
    Annotations.Watch(DogCategory, DogLabel, LabelLink);

    // The entries as high as their design, and the closed list as high as the layout gives:
    // the field's height is set once, the list's measured, and the field set again by the
    // difference (systems differ in what they count as the field).
    SendMessageW(DogCategory, CB_SETITEMHEIGHT, 0, Scaled(CategoryItemHeight, Scale));
    const LRESULT Field = SendMessageW(DogCategory, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    SendMessageW(DogCategory, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Field);
    RECT Closed{};
    GetWindowRect(DogCategory, &Closed);
    SendMessageW(DogCategory, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                 Field + Scaled(DogCategoryDesign.Height, Scale) - (Closed.bottom - Closed.top));
    SendMessageW(DogCategory, CB_SETMINVISIBLE, CategoryVisibleItems, 0);
    for (const TNameCategory& Category : NameCategories) {
        SendMessageW(DogCategory, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Utf16(Category.Label).c_str()));
    }
    SendMessageW(DogCategory, CB_SETCURSEL, 0, 0);

    // The labels size themselves to their text, on one line.
    const SIZE Link = TTextMeasure(LinkFont.get()).Extent(Utf16(WebAddress()));
    SetWindowPos(LabelLink, nullptr, 0, 0, Link.cx, Link.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowName({});
}

void TFormMain::HandleCommand(int Id, int Notification) {
    switch (Id) {
    case ButtonGenerateId:
        if (Notification == BN_CLICKED) {
            ButtonGenerateClick();
        }
        break;
    case ButtonCloseId:
        if (Notification == BN_CLICKED) {
            ButtonCloseClick();
        }
        break;
    case LabelLinkId:
        if (Notification == STN_CLICKED) {
            LabelLinkClick();
        }
        break;
    case CopyNameCommand:
        CopyName();
        break;
    case IDOK: {
        // Enter, as the dialog manager passes it on: it presses the focused button, and does
        // nothing elsewhere, for neither button is the default.
        const HWND Focus = GetFocus();
        if (Focus == ButtonGenerate || Focus == ButtonClose) {
            SendMessageW(Focus, BM_CLICK, 0, 0);
        }
        break;
    }
    default:
        if (const std::optional<std::size_t> Position = EarlierNamePosition(Id)) {
            Handlers.EarlierNameChoose(*Position);
        }
        break;
    }
}

LRESULT TFormMain::ColourStatic(HWND Control, HDC Context) {
    if (Control != DogLabel && Control != LabelLink) {
        return DefWindowProcW(Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(Context),
                              reinterpret_cast<LPARAM>(Control));
    }
    // Both labels stand opaque on the button face, the colour of the window and of the inside
    // of its group boxes.
    SetTextColor(Context, ColourRef(Control == DogLabel ? NameColour : LinkColour));
    SetBkColor(Context, GetSysColor(COLOR_BTNFACE));
    SetBkMode(Context, OPAQUE);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void TFormMain::ShowNameMenu(LPARAM ScreenPoint) {
    EnableMenuItem(NameMenu.get(), CopyNameCommand,
                   MF_BYCOMMAND | (GetWindowTextLengthW(DogLabel) > 0 ? MF_ENABLED : MF_GRAYED));
    ListEarlierNames(NameMenu.get(), Handlers.EarlierNames());
    const POINT Place = NameMenuPlace(DogLabel, ScreenPoint);
    TrackPopupMenu(NameMenu.get(), TPM_RIGHTBUTTON, Place.x, Place.y, 0, Handle(), nullptr);
}

void TFormMain::CopyName() {
    CopyText(Handle(), DogLabel);
}

void TFormMain::FormCreate() {
    NameDatabase = OpenNameDatabase(*this);
}

void TFormMain::FormDestroy() {
    // Finalizes the connection's statement, then closes it; neither step throws.
    NameDatabase.reset();
}

void TFormMain::ButtonGenerateClick() {
    Handlers.GenerateClick(NameDatabase.get());
}

void TFormMain::ButtonCloseClick() {
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TFormMain::LabelLinkClick() {
    Handlers.LinkClick();
}

int TFormMain::SelectedCategory() const {
    return static_cast<int>(SendMessageW(DogCategory, CB_GETCURSEL, 0, 0));
}

void TFormMain::ShowName(std::string_view Name) {
    // The name is data: shown as plain text, decoded from its UTF-8 bytes.
    const std::wstring Text = Utf16(Name);
    SetWindowTextW(DogLabel, Text.c_str());
    Annotations.NameShown(Text);
    // Sized to the text on one line (the layout's width while empty), at the layout's left, and
    // in the middle of the group box's frame, which runs from half a caption below the box's
    // top to its bottom; its lines are as wide at the top as at the bottom.
    constexpr TDesignRect Design = DesignOf("DogLabel");
    const TTextMeasure Measure(NameFont.get());
    const SIZE Size = Measure.Extent(Text);
    const int FrameTop = TTextMeasure(DefaultFont.get()).TextHeight() / 2;
    RECT Box{};
    GetClientRect(GroupBox1, &Box);
    SetWindowPos(DogLabel, nullptr, Scaled(Design.X, Scale),
                 NameTop(FrameTop, Box.bottom - 1, Measure.Ascent(), Measure.CapHeight()),
                 Text.empty() ? Scaled(Design.Width, Scale) : Size.cx, Size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormMain::ShowMessageBox(std::string_view Text) {
    ShowMessageText(Handle(), Text);
}

void TFormMain::OpenAddress(std::string_view Address) {
    OpenWebAddress(Handle(), Address);
}

int RunMessageLoop() {
    MSG Message{};
    BOOL Got = FALSE;
    while ((Got = GetMessageW(&Message, nullptr, 0, 0)) > 0) {
        if (FormMain == nullptr || !FormMain->TranslateKeys(Message)) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
    }
    // WM_QUIT carries the exit code; a failing GetMessageW ends the program as a failure.
    return Got == 0 ? static_cast<int>(Message.wParam) : 1;
}
