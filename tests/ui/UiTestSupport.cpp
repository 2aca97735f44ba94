/*
 * Records and dismisses modal message boxes by polling on a timer, and saves pictures of widgets
 * into the build's picture folder.
 */
#include "UiTestSupport.h"

#include "ui/qt/FormMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <stdexcept>

TMessageBoxWatcher::TMessageBoxWatcher() {
    connect(&Timer, &QTimer::timeout, this, &TMessageBoxWatcher::Check);
    // Polling every 10 ms still sees a box opened by code that runs the box's own event loop,
    // because the timer fires inside that loop too.
    Timer.start(10);
}

QStringList TMessageBoxWatcher::Texts() const {
    QStringList Result;
    for (const TShownMessage& Message : Messages) {
        Result.append(Message.Text);
    }
    return Result;
}

void TMessageBoxWatcher::Check() {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Box == nullptr || !Box->isVisible()) {
        return;
    }
    TShownMessage Message{Box->windowTitle(), Box->text(), Box->icon(), Box->buttons().size(),
                          false};
    // True if any visible top-level TFormMain exists at the moment the box is seen.
    for (const QWidget* Window : QApplication::topLevelWidgets()) {
        Message.MainWindowShown =
            Message.MainWindowShown ||
            (qobject_cast<const TFormMain*>(Window) != nullptr && Window->isVisible());
    }
    Messages.push_back(Message);
    // Clicking the first button ends the box, so a box is recorded once, not on every tick.
    if (!Box->buttons().isEmpty()) {
        Box->buttons().first()->click();
    }
}

void SavePicture(QWidget& Window, const QString& File) {
    Window.grab().save(QStringLiteral(TAVRILO_PICTURE_FOLDER "/") + File);
}
