#include "ui/win32/main.h"

#include "db/SqliteDatabase.h"
#include "form/Layout.h"
#include "form/Look.h"
#include "names/Names.h"
#include "ui/win32/NameMenu.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
// commctrl.h and oleacc.h need the declarations of windows.h before them.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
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

// UI Automation's LiveSetting property, which makes an object a live region, and its polite
// value: screen readers speak the object when it reports a change, once they are done speaking.
constexpr GUID LiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG LivePolite = 1;

// The accessible name of the name label showing Text: the caption, then the name. Screen
// readers speak a live region's name when it reports a change, so the name is in it.
std::wstring NameAccessibleName(const std::wstring& Text) {
    std::wstring Name = Utf16(NameCaption);
    if (!Text.empty()) {
        Name += L' ';
        Name += Text;
    }
    return Name;
}

[[noreturn]] void ThrowLastError(const char* What) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), What);
}

// The function Name of the system's DLL Library, as the function type TFunction. Library is
// loaded from the system folder alone at the first call, not before, and stays loaded from then
// on, as an imported DLL would. Throws std::system_error when either cannot be had.
template <typename TFunction> TFunction SystemFunction(const wchar_t* Library, const char* Name) {
    HMODULE Module = GetModuleHandleW(Library);
    if (Module == nullptr) {
        Module = LoadLibraryExW(Library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (Module == nullptr) {
        ThrowLastError("LoadLibraryExW");
    }
    const FARPROC Found = GetProcAddress(Module, Name);
    if (Found == nullptr) {
        ThrowLastError("GetProcAddress");
    }
    // Through the function type that converts to every other without a warning.
    return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(Found));
}

// Window's text.
std::wstring WindowText(HWND Window) {
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(
        GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
    return Text;
}

// The screen's device context with a font selected, for measuring text in it.
class TTextMeasure {
public:
    explicit TTextMeasure(HFONT Font)
        : Context(GetDC(nullptr))
        , Previous(SelectObject(Context, Font)) {}
    ~TTextMeasure() {
        SelectObject(Context, Previous);
        ReleaseDC(nullptr, Context);
    }

    TTextMeasure(const TTextMeasure&) = delete;
    TTextMeasure& operator=(const TTextMeasure&) = delete;

    // The font's text height, in pixels.
    int TextHeight() const { return Metrics().tmHeight; }

    // The font's ascent: how far below the top of a line its baseline lies, in pixels.
    int Ascent() const { return Metrics().tmAscent; }

    // The height of the font's capitals, in pixels: that of the ink of an H above the baseline.
    int CapHeight() const {
        GLYPHMETRICS Glyph{};
        const MAT2 Identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        return GetGlyphOutlineW(Context, L'H', GGO_METRICS, &Glyph, 0, nullptr, &Identity) ==
                       GDI_ERROR
                   ? Ascent()
                   : Glyph.gmptGlyphOrigin.y;
    }

    // Text's size on one line: its width, and the font's text height.
    SIZE Extent(const std::wstring& Text) const {
        SIZE Size{};
        GetTextExtentPoint32W(Context, Text.c_str(), static_cast<int>(Text.size()), &Size);
        return {Size.cx, TextHeight()};
    }

private:
    TEXTMETRICW Metrics() const {
        TEXTMETRICW Result{};
        GetTextMetricsW(Context, &Result);
        return Result;
    }

    HDC Context;
    HGDIOBJ Previous;
};

// The screen's pixel density, in dots per inch.
int ScreenDpi() {
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi;
}

// Family with characters PixelHeight pixels high at 96 dots per inch, scaled to Dpi. Throws
// std::system_error when Windows makes no font.
// Family (in ASCII letters) at a height of PixelHeight pixels at 96 dots per inch; where it is
// not installed, the font mapper gives the closest sans-serif of the asked weight.
TFont MakeFont(std::string_view Family, int PixelHeight, int Dpi, LONG Weight, bool Underline) {
    LOGFONTW Description{};
    Description.lfHeight = -MulDiv(PixelHeight, Dpi, 96);
    Description.lfWeight = Weight;
    Description.lfUnderline = Underline ? TRUE : FALSE;
    Description.lfCharSet = DEFAULT_CHARSET;
    Description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring WideFamily(Family.begin(), Family.end());
    lstrcpynW(Description.lfFaceName, WideFamily.c_str(), LF_FACESIZE);
    TFont Font(CreateFontIndirectW(&Description));
    if (!Font) {
        ThrowLastError("CreateFontIndirectW");
    }
    return Font;
}

// Moves Window so that it stands in the middle of the work area of its screen.
void CentreOnScreen(HWND Window) {
    RECT Frame{};
    GetWindowRect(Window, &Frame);
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof(Monitor);
    GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT& Work = Monitor.rcWork;
    SetWindowPos(Window, nullptr, (Work.left + Work.right - (Frame.right - Frame.left)) / 2,
                 (Work.top + Work.bottom - (Frame.bottom - Frame.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The message box's own procedure, until its set-up is done: then it has its size and is
// centred on the screen.
LRESULT CALLBACK CentreAfterSetUp(HWND Box, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                  DWORD_PTR) {
    if (Message != WM_INITDIALOG) {
        return DefSubclassProc(Box, Message, WParam, LParam);
    }
    const LRESULT Result = DefSubclassProc(Box, Message, WParam, LParam);
    CentreOnScreen(Box);
    RemoveWindowSubclass(Box, CentreAfterSetUp, Id);
    return Result;
}

// Watches the windows the thread creates while a message box comes up, and takes the box (the
// one dialog among them) through its set-up.
LRESULT CALLBACK WatchBoxCreation(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HCBT_CREATEWND) {
        const auto Created = reinterpret_cast<HWND>(WParam);
        wchar_t ClassName[8] = {};
        GetClassNameW(Created, ClassName, 8);
        if (std::wstring_view(ClassName) == L"#32770") {
            SetWindowSubclass(Created, CentreAfterSetUp, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

struct TUnhook {
    void operator()(HHOOK Hook) const { UnhookWindowsHookEx(Hook); }
};
using THook = std::unique_ptr<std::remove_pointer_t<HHOOK>, TUnhook>;

// A group box's procedure: it fills its inside with the button face, the window's own
// background, and passes its labels' colour and menu requests on to the window as they came.
LRESULT CALLBACK GroupBoxProcedure(HWND Box, UINT Message, WPARAM WParam, LPARAM LParam,
                                   UINT_PTR Id, DWORD_PTR) {
    switch (Message) {
    case WM_ERASEBKGND: {
        RECT Inside{};
        GetClientRect(Box, &Inside);
        FillRect(reinterpret_cast<HDC>(WParam), &Inside, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CONTEXTMENU:
        return SendMessageW(GetParent(Box), Message, WParam, LParam);
    case WM_NCDESTROY:
        RemoveWindowSubclass(Box, GroupBoxProcedure, Id);
        break;
    default:
        break;
    }
    return DefSubclassProc(Box, Message, WParam, LParam);
}

// The clipboard, open for Owner while the object lives.
class TOpenClipboard {
public:
    explicit TOpenClipboard(HWND Owner)
        : Open(OpenClipboard(Owner) != 0) {}
    ~TOpenClipboard() {
        if (Open) {
            CloseClipboard();
        }
    }

    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;

    bool IsOpen() const { return Open; }

private:
    bool Open;
};

struct TGlobalFree {
    void operator()(HGLOBAL Memory) const { GlobalFree(Memory); }
};

} // namespace

void Win32Detail::TReleaseAccessibility::operator()(IAccPropServices* Services) const {
    Services->Release();
}

Win32Detail::TComApartment::TComApartment()
    : Entered(SUCCEEDED(SystemFunction<HRESULT(WINAPI*)(LPVOID, DWORD)>(
          L"ole32.dll", "CoInitializeEx")(nullptr, COINIT_APARTMENTTHREADED))) {}

Win32Detail::TComApartment::~TComApartment() {
    if (Entered) {
        SystemFunction<void(WINAPI*)()>(L"ole32.dll", "CoUninitialize")();
    }
}

std::wstring Utf16(std::string_view Utf8) {
    const int Size = static_cast<int>(std::min<std::size_t>(Utf8.size(), INT_MAX));
    const int Length = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, nullptr, 0);
    std::wstring Result(static_cast<std::size_t>(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, Result.data(), Length);
    return Result;
}

void OpenThroughShell(const wchar_t* Shell, HWND Owner, std::string_view Address) {
    using TShellExecuteA = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    const auto ShellExecute = SystemFunction<TShellExecuteA>(Shell, "ShellExecuteA");
    ShellExecute(Owner, "open", std::string(Address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void OpenInBrowser(HWND Owner, std::string_view Address) {
    OpenThroughShell(L"shell32.dll", Owner, Address);
}

void ShowMessage(HWND Owner, std::string_view Text) {
    // Windows places a message box itself, before it knows the box's final size; the hook
    // centres the box once its set-up is done. Without the hook the box still comes up.
    const THook Hook(SetWindowsHookExW(WH_CBT, WatchBoxCreation, nullptr, GetCurrentThreadId()));
    MessageBoxW(Owner, Utf16(Text).c_str(), Utf16(ApplicationTitle).c_str(), MB_OK | MB_APPLMODAL);
}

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
    ClearAccessibility();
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
        SetUpAccessibility();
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
        SetWindowSubclass(Box, GroupBoxProcedure, 0, 0);
    }
    // The controls that screen readers read more of than Windows tells them.
    for (const HWND Control : {DogCategory, DogLabel, LabelLink}) {
        SetWindowSubclass(Control, AnnotateWhenAsked, 0, reinterpret_cast<DWORD_PTR>(this));
    }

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
            ShowEarlierName(*Position, EarlierNames, *this);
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
    ListEarlierNames(NameMenu.get(), EarlierNames.Earlier());
    const POINT Place = NameMenuPlace(DogLabel, ScreenPoint);
    TrackPopupMenu(NameMenu.get(), TPM_RIGHTBUTTON, Place.x, Place.y, 0, Handle(), nullptr);
}

void TFormMain::CopyName() {
    const int Length = GetWindowTextLengthW(DogLabel);
    if (Length == 0) {
        return;
    }
    const TOpenClipboard Clipboard(Handle());
    std::unique_ptr<void, TGlobalFree> Memory(
        GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(Length + 1) * sizeof(wchar_t)));
    if (!Clipboard.IsOpen() || !Memory) {
        return;
    }
    auto* Text = static_cast<wchar_t*>(GlobalLock(Memory.get()));
    if (Text == nullptr) {
        return;
    }
    GetWindowTextW(DogLabel, Text, Length + 1);
    GlobalUnlock(Memory.get());
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    if (SetClipboardData(CF_UNICODETEXT, Memory.get()) != nullptr) {
        Memory.release();
    }
}

LRESULT CALLBACK TFormMain::AnnotateWhenAsked(HWND Control, UINT Message, WPARAM WParam,
                                              LPARAM LParam, UINT_PTR Id, DWORD_PTR Form) {
    if (Message == WM_GETOBJECT) {
        reinterpret_cast<TFormMain*>(Form)->SetUpAccessibility();
    } else if (Message == WM_NCDESTROY) {
        RemoveWindowSubclass(Control, AnnotateWhenAsked, Id);
    }
    return DefSubclassProc(Control, Message, WParam, LParam);
}

void TFormMain::SetUpAccessibility() {
    // Once, at the first request of a screen reader: COM and the annotation service load then,
    // not while the window starts.
    if (AccessibilityAsked) {
        return;
    }
    AccessibilityAsked = true;
    try {
        Apartment.emplace();
        using TCoCreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
        const auto Create = SystemFunction<TCoCreateInstance>(L"ole32.dll", "CoCreateInstance");
        IAccPropServices* Services = nullptr;
        if (FAILED(Create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IAccPropServices, reinterpret_cast<void**>(&Services)))) {
            return;
        }
        Accessibility.reset(Services);
    } catch (const std::system_error&) {
        // Without COM, screen readers read what Windows itself tells of the controls.
        return;
    }
    // Windows names a list by a label before it, which this one has not: its caption names it.
    // Its value stays Windows' own, the selected entry.
    Accessibility->SetHwndPropStr(DogCategory, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  PROPID_ACC_NAME, Utf16(CategoryCaption).c_str());
    VARIANT Value{};
    Value.vt = VT_I4;
    Value.lVal = LivePolite;
    Accessibility->SetHwndProp(DogLabel, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               LiveSettingProperty, Value);
    // The name shown so far.
    DescribeName(WindowText(DogLabel));
    // The link: a link, not static text, with the address it opens as its value.
    Value.lVal = ROLE_SYSTEM_LINK;
    Accessibility->SetHwndProp(LabelLink, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               PROPID_ACC_ROLE, Value);
    Accessibility->SetHwndPropStr(LabelLink, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  PROPID_ACC_VALUE, Utf16(WebAddress()).c_str());
}

void TFormMain::DescribeName(const std::wstring& Text) {
    if (!Accessibility) {
        return;
    }
    Accessibility->SetHwndPropStr(DogLabel, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  PROPID_ACC_NAME, NameAccessibleName(Text).c_str());
    Accessibility->SetHwndPropStr(DogLabel, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  PROPID_ACC_VALUE, Text.c_str());
}

void TFormMain::ClearAccessibility() {
    if (!Accessibility) {
        return;
    }
    const MSAAPROPID Annotated[] = {PROPID_ACC_NAME, PROPID_ACC_VALUE, PROPID_ACC_ROLE,
                                    LiveSettingProperty};
    for (const HWND Control : {DogCategory, DogLabel, LabelLink}) {
        Accessibility->ClearHwndProps(Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      Annotated, static_cast<int>(std::size(Annotated)));
    }
    Accessibility.reset();
}

void TFormMain::FormCreate() {
    NameDatabase = OpenNameDatabase(*this);
}

void TFormMain::FormDestroy() {
    // Finalizes the connection's statement, then closes it; neither step throws.
    NameDatabase.reset();
}

void TFormMain::ButtonGenerateClick() {
    GenerateName(NameDatabase.get(), EarlierNames, *this);
}

void TFormMain::ButtonCloseClick() {
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TFormMain::LabelLinkClick() {
    OpenWebPage(*this);
}

int TFormMain::SelectedCategory() const {
    return static_cast<int>(SendMessageW(DogCategory, CB_GETCURSEL, 0, 0));
}

void TFormMain::ShowName(std::string_view Name) {
    // The name is data: shown as plain text, decoded from its UTF-8 bytes.
    const std::wstring Text = Utf16(Name);
    SetWindowTextW(DogLabel, Text.c_str());
    // Screen readers learn of the new name, wherever their focus is: the live region reports
    // its change, and its accessible name and value follow the text.
    DescribeName(Text);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, DogLabel, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, DogLabel, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(LiveRegionChangedEvent, DogLabel, OBJID_CLIENT, CHILDID_SELF);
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
