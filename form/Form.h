#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class TSqliteDatabase;

/// The program's title: it names the program and is the caption of every message box.
inline constexpr std::string_view ApplicationTitle = "Tavrilo";

/// The caption over the name, which also names the name for screen readers.
inline constexpr std::string_view NameCaption = "Your Horse Name is:";
/// The caption over the category list, which also names the list for screen readers.
inline constexpr std::string_view CategoryCaption = "My Horse is:";

/// The buttons' texts.
inline constexpr std::string_view GenerateButtonText = "Generate Horse Name!";
inline constexpr std::string_view CloseButtonText = "Close";

/// The message when the name database cannot be opened at start.
inline constexpr std::string_view OpenFailedMessage = "Database Error. Can not open database.";
/// The message when a click on Generate fails, for whatever reason.
inline constexpr std::string_view GenerateFailedMessage =
    "Database error. Can not find data in the database.";
/// The message when asking the desktop to open the web address fails.
inline constexpr std::string_view LinkFailedMessage = "Link Error";

/// The publisher's web address, a build setting: the link's text and target.
std::string_view WebAddress();

/// The main window's caption: the title, " - " and the web address.
std::string WindowCaption();

/// What a main window supplies to the behaviour that every main window shares: its controls
/// and its message box. Texts are UTF-8.
class TFormView {
public:
    virtual ~TFormView() = default;

    /// The position of the selected entry of the category list, in NameCategories.
    virtual int SelectedCategory() const = 0;
    /// Shows Name as plain text in the name label, sized to it on one line.
    virtual void ShowName(std::string_view Name) = 0;
    /// Shows Text in a modal box with ApplicationTitle as its caption, one OK button and no
    /// icon, centred on the screen, and returns when the box is closed.
    virtual void ShowMessageBox(std::string_view Text) = 0;
    /// Asks the desktop to open Address in the user's web browser; what the desktop answers
    /// is ignored. May throw.
    virtual void OpenAddress(std::string_view Address) = 0;
};

/// The window's creation: opens the name database NameDatabaseFileName in the current
/// directory. When that fails, shows OpenFailedMessage and returns none; the window opens
/// either way. Never throws.
std::unique_ptr<TSqliteDatabase> OpenNameDatabase(TFormView& View);
