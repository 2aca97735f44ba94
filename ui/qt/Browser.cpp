/*
 * Passes the address, parsed as a URL, to the desktop's handler.
 */
#include "ui/qt/Browser.h"

#include <QDesktopServices>
#include <QUrl>

void OpenInBrowser(const QString& Address) {
    QDesktopServices::openUrl(QUrl(Address));
}
