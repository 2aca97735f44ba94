#pragma once

#include "Milestones.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

/// Ends the application's message loop once Window has been painted for the first time, and
/// reports that moment as the milestone "painted".
class TQuitAfterFirstPaint : public QObject {
public:
    explicit TQuitAfterFirstPaint(QWidget& Window) { Window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            // A zero timer fires once this paint, with the flush of the window's backing store
            // to the screen, is done.
            QTimer::singleShot(0, [] {
                ReportMilestone("painted", MonotonicNanoseconds());
                QApplication::quit();
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool Painted = false;
};

/// Shows an empty top-level window of the main window's client size, reporting the milestone
/// "window" once it is made, and runs the application's message loop until the window's first
/// paint; returns the loop's exit code.
inline int ShowEmptyWindow() {
    QWidget Window;
    Window.setFixedSize(581, 151);
    ReportMilestone("window", MonotonicNanoseconds());
    TQuitAfterFirstPaint Quit(Window);
    Window.show();
    return QApplication::exec();
}
