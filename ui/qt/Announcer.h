#pragma once

#include <QObject>
#include <QString>

class QWidget;

/// Says a text through screen readers at once, wherever the focus is, with nothing that a
/// sighted user sees: an object of the window, though none of its children, that becomes showing
/// as a notification named by the text. The window's own events do not do it on Qt 6.4 for
/// Orca, which speaks a text change only of the focused object (the name never has the focus),
/// and the selected entry of a closed list only through a selection interface that Qt 6.4's
/// bridge lacks. Orca speaks a notification that becomes showing at once, in its later releases
/// too; from Qt 6.8 on, QAccessibleAnnouncementEvent says a text without such an object.
class TAnnouncer : public QObject {
public:
    /// An announcer of Owner, the window, which must outlive it.
    explicit TAnnouncer(QWidget& Owner);

    Q_DISABLE_COPY_MOVE(TAnnouncer)

    /// Has screen readers say Text.
    void Say(const QString& Text);

private:
    class TAnnouncementAccessible;

    QWidget& Window;
    // The text last said.
    QString Said;
};
