/*
 * Builds the window caption and opens the name database, turning any failure to open it into a
 * message box and a null result.
 */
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
