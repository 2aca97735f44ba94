/*
 * Maps the class name Qt asks about to an accessible object: the main window gets a widget
 * interface with the window role, and the two label classes get their own interfaces.
 */
#include "ui/qt/WindowAccessible.h"

#include "ui/qt/FormMain.h"
#include "ui/qt/LinkAccessible.h"
#include "ui/qt/LinkLabel.h"
#include "ui/qt/NameAccessible.h"
#include "ui/qt/NameLabel.h"

#include <QAccessibleWidget>

QAccessibleInterface* WindowAccessible(const QString& ClassName, QObject* Object) {
    // Qt asks for each class of the object's, the object's own first.
    if (ClassName == QLatin1String(TFormMain::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    }
    if (ClassName == QLatin1String(TNameLabel::staticMetaObject.className())) {
        return new TNameAccessible(static_cast<QLabel*>(Object));
    }
    if (ClassName == QLatin1String(TLinkLabel::staticMetaObject.className())) {
        return new TLinkAccessible(static_cast<QLabel*>(Object));
    }
    // A null result leaves the object to Qt's other factories and built-in interfaces.
    return nullptr;
}
