#pragma once

#include "form/Form.h"
#include "form/FormHandlers.h"
#include "ui/win32/Annotations.h"
#include "ui/win32/Browser.h"
#include "ui/win32/Handles.h"
#include "ui/win32/MessageBox.h"

#include <memory>
#include <string_view>
#include <windows.h>

class TSqliteDatabase;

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

    /// Gives the window's keys their meaning (Tab, Enter, Ctrl+C, the Menu key, Shift+F10 and
    /// Alt+F4) when Message is one of them for the window; returns whether Message is done with.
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
    // What screen readers read beyond what Windows tells them of the controls; cleared before
    // the window goes.
    TAnnotations Annotations;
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
    // What the window does on its events, and what the run remembers.
    TFormHandlers Handlers{*this};
};

/// Runs the message loop of the thread until FormMain is closed, and returns the program's exit
/// code: 0 once the window has been closed.
int RunMessageLoop();

/// The one main window, created at program start and destroyed at its end.
extern std::unique_ptr<TFormMain> FormMain;

/// The open name database, or none when opening it failed. Set by the main window when it is
/// created and freed when it is destroyed.
extern std::unique_ptr<TSqliteDatabase> NameDatabase;
