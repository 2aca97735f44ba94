#pragma once

#include "form/Form.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <windows.h>

class TSqliteDatabase;
struct IAccPropServices;

/// Utf8 as UTF-16, for the W functions of Windows. Bytes that are not UTF-8 become replacement
/// characters.
std::wstring Utf16(std::string_view Utf8);

/// Opens a web address in the user's web browser on behalf of the window Owner. Any result of
/// the shell is ignored.
using TWebOpener = std::function<void(HWND Owner, std::string_view Address)>;

/// Shows a message (UTF-8) in a modal box on top of the window Owner, and returns when the box
/// is closed.
using TMessageShower = std::function<void(HWND Owner, std::string_view Text)>;

/// Asks the shell in the DLL Shell (its ShellExecuteA) to open Address: the "open" verb, with
/// Owner as the owner window, no parameters or working folder, and the normal show mode. Shell is
/// loaded from the system folder at the first call, not before, and stays loaded. Throws
/// std::system_error when Shell or its ShellExecuteA cannot be had.
void OpenThroughShell(const wchar_t* Shell, HWND Owner, std::string_view Address);

/// The Windows shell's way to open a web address: OpenThroughShell with shell32.dll, which only
/// a click on the link loads, so that the window starts without it.
void OpenInBrowser(HWND Owner, std::string_view Address);

/// Shows Text (UTF-8, shown as plain text) in a box modal to Owner, with the application title
/// as its caption, one OK button and no icon, centred on the screen once it has its size; returns
/// when the box is closed.
void ShowMessage(HWND Owner, std::string_view Text);

/// The identifiers of the window's controls, for finding them by GetDlgCtrlID. None of them is
/// IDOK or IDCANCEL, which the dialog manager sends for Enter and Escape.
enum TControlId : int {
    DogLabelId = 100,
    GroupBox1Id,
    DogCategoryId,
    GroupBox2Id,
    ButtonGenerateId,
    ButtonCloseId,
    LabelLinkId,
};

/// The command of the name's Copy (its right-click menu and Ctrl+C).
inline constexpr int CopyNameCommand = 200;

/// The accessibility event of a live region's change (EVENT_OBJECT_LIVEREGIONCHANGED), which
/// Windows 8 brought; earlier systems pass it on as an event they do not know.
inline constexpr DWORD LiveRegionChangedEvent = 0x8019;

namespace Win32Detail {
struct TDestroyWindow {
    void operator()(HWND Window) const { DestroyWindow(Window); }
};
struct TDeleteObject {
    void operator()(HGDIOBJ Object) const { DeleteObject(Object); }
};
struct TDestroyIcon {
    void operator()(HICON Icon) const { DestroyIcon(Icon); }
};
struct TDestroyMenu {
    void operator()(HMENU Menu) const { DestroyMenu(Menu); }
};
struct TDestroyAcceleratorTable {
    void operator()(HACCEL Table) const { DestroyAcceleratorTable(Table); }
};
struct TReleaseAccessibility {
    void operator()(IAccPropServices* Services) const;
};
// COM, entered on the thread for the object's life (the accessibility services need it). Loads
// ole32.dll; throws std::system_error when that cannot be had.
class TComApartment {
public:
    TComApartment();
    ~TComApartment();
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    bool Entered;
};
} // namespace Win32Detail

/// Owners of a window, a font, an icon, a menu and an accelerator table.
using TWindow = std::unique_ptr<std::remove_pointer_t<HWND>, Win32Detail::TDestroyWindow>;
using TFont = std::unique_ptr<std::remove_pointer_t<HFONT>, Win32Detail::TDeleteObject>;
using TIcon = std::unique_ptr<std::remove_pointer_t<HICON>, Win32Detail::TDestroyIcon>;
using TMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, Win32Detail::TDestroyMenu>;
using TAccelerators =
    std::unique_ptr<std::remove_pointer_t<HACCEL>, Win32Detail::TDestroyAcceleratorTable>;

/// The program's one window, on Windows' own controls: a category list, a button that draws a
/// random name of the chosen category from the name database into a large red label, a link to
/// the publisher's web page and a Close button.
///
/// Constructing the window builds it hidden and opens the name database "tavrilo.db3" in the
/// current directory into NameDatabase (showing a message first when that fails); closing it
/// hides it and ends the message loop; destroying it frees the connection.
class TFormMain : private TFormView {
public:
    /// Builds the window and its controls, then runs FormCreate. Throws std::system_error when
    /// Windows cannot make the window.
    explicit TFormMain(TWebOpener WebOpener = OpenInBrowser,
                       TMessageShower MessageShower = ShowMessage);
    ~TFormMain() override;

    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    /// The window's handle.
    HWND Handle() const { return Window.get(); }

    /// Shows the window, activated, with the keyboard focus shown on the category list.
    void Show();

    /// Gives the window's keys their meaning (Tab, Enter, Ctrl+C, the Menu key, Shift+F10) when
    /// Message is one of them for the window; returns whether Message is done with.
    bool TranslateKeys(MSG& Message);

private:
    // The controls and the message box, as the behaviour both windows share uses them.
    int SelectedCategory() const override;
    void ShowName(std::string_view Name) override;
    void ShowMessageBox(std::string_view Text) override;
    void OpenAddress(std::string_view Address) override;

    static LRESULT CALLBACK WindowProcedure(HWND Handle, UINT Message, WPARAM WParam,
                                            LPARAM LParam);
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
    void CreateControls();
    void HandleCommand(int Id, int Notification);
    LRESULT ColourStatic(HWND Control, HDC Context);
    // The name's menu, from a right click on the name or from the Menu key or Shift+F10
    // wherever the focus is (see NameMenuPlace): Copy, then the earlier names.
    void ShowNameMenu(LPARAM ScreenPoint);
    void CopyName();
    // What screen readers read beyond what Windows tells them of the controls: the list's name,
    // the name's name, value and live region, and the link's role and address. Set up when a
    // screen reader first asks the window or one of those controls for its accessible object.
    static LRESULT CALLBACK AnnotateWhenAsked(HWND Control, UINT Message, WPARAM WParam,
                                              LPARAM LParam, UINT_PTR Id, DWORD_PTR Form);
    void SetUpAccessibility();
    void DescribeName(const std::wstring& Text);
    void ClearAccessibility();

    // The window's handlers.
    void FormCreate();
    void FormDestroy();
    void ButtonGenerateClick();
    void ButtonCloseClick();
    void LabelLinkClick();

    TWebOpener OpenWebAddress;
    TMessageShower ShowMessageText;
    // The resources the window and its controls use; they outlive the window, declared later.
    TIcon BigIcon;
    TIcon SmallIcon;
    TFont DefaultFont;
    TFont NameFont;
    TFont LinkFont;
    TMenu NameMenu;
    TAccelerators Accelerators;
    // COM, from the first request of a screen reader on.
    bool AccessibilityAsked = false;
    std::optional<Win32Detail::TComApartment> Apartment;
    // The annotations of the controls' accessible objects, or none until a screen reader asks or
    // where Windows has no such service; cleared before the window goes.
    std::unique_ptr<IAccPropServices, Win32Detail::TReleaseAccessibility> Accessibility;
    double Scale = 1;
    TWindow Window;
    // The controls, children of Window (or of a group box in it), destroyed with it.
    HWND DogLabel = nullptr;
    HWND GroupBox1 = nullptr;
    HWND DogCategory = nullptr;
    HWND GroupBox2 = nullptr;
    HWND ButtonGenerate = nullptr;
    HWND ButtonClose = nullptr;
    HWND LabelLink = nullptr;
    // The control that had the focus when the window was last deactivated.
    HWND LastFocus = nullptr;
    TEarlierNames EarlierNames;
};

/// Runs the message loop of the thread until FormMain is closed, and returns the program's exit
/// code: 0 once the window has been closed.
int RunMessageLoop();

/// The one main window, created at program start and destroyed at its end.
extern std::unique_ptr<TFormMain> FormMain;

/// The open name database, or none when opening it failed. Set by the main window when it is
/// created and freed when it is destroyed.
extern std::unique_ptr<TSqliteDatabase> NameDatabase;
