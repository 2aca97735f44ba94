#pragma once

class QAccessibleInterface;
class QObject;
class QString;

/// The window's own accessible objects, for QAccessible::installFactory: the main window as a
/// window, the name (TNameAccessible) and the link (TLinkAccessible); none for other objects.
QAccessibleInterface* WindowAccessible(const QString& ClassName, QObject* Object);
