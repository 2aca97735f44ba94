#pragma once

#include "form/Form.h"
#include "form/FormHandlers.h"
#include "ui/qt/Browser.h"
#include "ui/qt/EnterClicks.h"

#include <QWidget>
#include <functional>
#include <memory>

class QPoint;
class QString;
class QStyle;
class TAnnouncer;
class TClosedListKeys;
class TSqliteDatabase;

namespace Ui {
class TFormMain;
}

/// Opens a web address in the user's web browser. Any result of the desktop is ignored.
using TWebOpener = std::function<void(const QString& Address)>;

/// The program's one window: a category list, a button that draws a random name of the chosen
/// category from the name database into a large red label, a link to the publisher's web page
/// and a Close button.
///
/// Constructing the window opens the name database "tavrilo.db3" in the current directory into
/// NameDatabase (showing a message first when that fails); destroying it frees the connection.
class TFormMain : public QWidget, private TFormView {
    Q_OBJECT

public:
    explicit TFormMain(TWebOpener WebOpener = OpenInBrowser, QWidget* Parent = nullptr);
    ~TFormMain() override;

    Q_DISABLE_COPY_MOVE(TFormMain)

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The window's handlers.
    void FormCreate();
    void FormDestroy();
    void ButtonGenerateClick();
    void ButtonCloseClick();
    void LabelLinkClick();
    void DogCategoryChange();

    void SetUpWindow();
    void SetUpLabels();
    void SetUpAccessibility();
    void ScaleToDefaultFont();
    void PlaceName();
    // Copy, from the name's context menu or Ctrl+C: the selected part of the name, or the
    // whole name when none is selected, to the clipboard.
    void ActionCopyNameExecute();
    // The name's context menu, at Place on the screen: Copy, then the earlier names, one of
    // which it shows again when it is chosen. It opens from a right click on the name, and
    // from the Menu key or Shift+F10 wherever the focus is in the window.
    void ShowNameMenu(const QPoint& Place);

    int SelectedCategory() const override;
    void ShowName(std::string_view Name) override;
    void ShowMessageBox(std::string_view Text) override;
    void OpenAddress(std::string_view Address) override;

    std::unique_ptr<Ui::TFormMain> Controls;
    // The application's style with the opened category list as a plain list. Freed before the
    // controls, which then fall back to the application's style.
    std::unique_ptr<QStyle> CategoryListStyle;
    TWebOpener OpenWebAddress;
    // What the window does on its events, and what the run remembers.
    TFormHandlers Handlers{*this};
    // What screen readers say at once of the name shown and the category chosen.
    std::unique_ptr<TAnnouncer> Announcer;
    // Enter on the buttons, and the keys that move the selection within the closed list.
    TEnterClicks EnterClicks;
    std::unique_ptr<TClosedListKeys> ClosedListKeys;
};

/// The one main window, created at program start and destroyed at its end.
extern std::unique_ptr<TFormMain> FormMain;

/// The open name database, or none when opening it failed. Set by the main window when it is
/// created and freed when it is destroyed.
extern std::unique_ptr<TSqliteDatabase> NameDatabase;
