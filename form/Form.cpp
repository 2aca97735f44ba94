#include "form/Form.h"

#include "db/SqliteDatabase.h"
#include "names/Names.h"

std::string_view WebAddress() {
    return TAVRILO_WEB_ADDRESS;
}

std::string WindowCaption() {
    return std::string(ApplicationTitle) + " - " + std::string(WebAddress());
}

std::unique_ptr<TSqliteDatabase> OpenNameDatabase(TFormView& View) {
    try {
        return std::make_unique<TSqliteDatabase>(NameDatabaseFileName);
    } catch (...) {
        View.ShowMessageBox(OpenFailedMessage);
        return nullptr;
    }
}

void GenerateName(TSqliteDatabase* Database, TEarlierNames& Names, TFormView& View) {
    try {
        if (const std::optional<std::string> Name = PickName(Database, View.SelectedCategory())) {
            View.ShowName(*Name);
            Names.Show(*Name);
        }
    } catch (...) {
        View.ShowMessageBox(GenerateFailedMessage);
    }
}

void ShowEarlierName(std::size_t Position, TEarlierNames& Names, TFormView& View) {
    if (Position >= Names.Earlier().size()) {
        return;
    }
    const std::string Name = Names.Earlier()[Position];
    View.ShowName(Name);
    Names.Show(Name);
}

void OpenWebPage(TFormView& View) {
    try {
        View.OpenAddress(WebAddress());
    } catch (...) {
        View.ShowMessageBox(LinkFailedMessage);
    }
}
