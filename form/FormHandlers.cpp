/*
 * Turns the main window's events into actions. Generate asks the selected category's round for a
 * name, a menu choice shows an earlier name again, and the link goes to the view; their failures
 * become message boxes. Names reach the screen only through Show, which keeps the label and the
 * earlier names in step.
 */
#include "form/FormHandlers.h"

#include "form/Form.h"

#include <optional>

void TFormHandlers::GenerateClick(TSqliteDatabase* Database) {
    try {
        if (const std::optional<std::string> Name =
                Rounds.Next(Database, View.SelectedCategory(), Names.Shown())) {
            Show(*Name);
        }
    } catch (...) {
        View.ShowMessageBox(GenerateFailedMessage);
    }
}

void TFormHandlers::EarlierNameChoose(std::size_t Position) {
    if (Position < Names.Earlier().size()) {
        // Copied: showing it takes it out of the earlier names.
        const std::string Name = Names.Earlier()[Position];
        Show(Name);
    }
}

void TFormHandlers::LinkClick() {
    try {
        View.OpenAddress(WebAddress());
    } catch (...) {
        View.ShowMessageBox(LinkFailedMessage);
    }
}

void TFormHandlers::Show(const std::string& Name) {
    View.ShowName(Name);
    Names.Show(Name);
}
