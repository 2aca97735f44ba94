#pragma once

#include "form/EarlierNames.h"
#include "form/NameRounds.h"

#include <cstddef>
#include <string>
#include <vector>

class TFormView;
class TSqliteDatabase;

/// What a main window does when the user acts, whatever toolkit draws it: each window forwards
/// its events here. It owns what the run remembers, the rounds of each category and the names
/// shown, and asks the window for its controls and its message box only through its view.
class TFormHandlers {
public:
    /// Handlers that show through View, which must outlive them.
    explicit TFormHandlers(TFormView& Shower)
        : View(Shower) {}

    TFormHandlers(const TFormHandlers&) = delete;
    TFormHandlers& operator=(const TFormHandlers&) = delete;

    /// A click on Generate: shows the next name of the selected category's round from Database
    /// (none when opening failed), which is never the name on screen while the category holds
    /// another. A category without names leaves the name as it is. Any failure shows
    /// GenerateFailedMessage. Never throws.
    void GenerateClick(TSqliteDatabase* Database);

    /// A choice of the earlier name at Position (newest first) in the name's menu: shows it again
    /// as if it had just been drawn, and the name it replaces becomes the newest earlier name. No
    /// round changes. A position beyond the earlier names changes nothing.
    void EarlierNameChoose(std::size_t Position);

    /// A click on the link: asks the desktop to open WebAddress(). A failure shows
    /// LinkFailedMessage. Never throws.
    void LinkClick();

    /// The names shown before the one shown now, newest first, for the name's menu.
    const std::vector<std::string>& EarlierNames() const { return Names.Earlier(); }

private:
    void Show(const std::string& Name);

    TFormView& View;
    TNameRounds Rounds;
    TEarlierNames Names;
};
