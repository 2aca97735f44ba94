#include "ui/qt/MessageBox.h"

#include "form/Form.h"
#include "ui/qt/Utf8.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QScreen>
#include <QWindow>

void ShowMessage(const QString& Text) {
    TMessageBox Box(Text);
    Box.exec();
}

TMessageBox::TMessageBox(const QString& Text)
    : QMessageBox(QMessageBox::NoIcon, FromUtf8(ApplicationTitle), Text, QMessageBox::Ok) {
    button(QMessageBox::Ok)->setIcon(QIcon());
}

void TMessageBox::showEvent(QShowEvent* Event) {
    // The box takes its final size here.
    QMessageBox::showEvent(Event);
    Centre();
    // The box's window is on the screen, in its frame, when it is first exposed.
    windowHandle()->installEventFilter(this);
}

bool TMessageBox::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == windowHandle() && Event->type() == QEvent::Expose &&
        frameGeometry().size() != CentredFrame) {
        Centre();
    }
    return QMessageBox::eventFilter(Watched, Event);
}

void TMessageBox::Centre() {
    QRect Frame = frameGeometry();
    CentredFrame = Frame.size();
    if (const QScreen* Screen = screen()) {
        Frame.moveCenter(Screen->availableGeometry().center());
        move(Frame.topLeft());
    }
}
