#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

// The start-up programs that the benchmark launches report their milestones on the standard
// output, one a line: a name and the moment it was reached.

/// The moment now, in nanoseconds of the monotonic clock, which every process on the machine
/// shares with the benchmark that launched this one.
inline long long MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Reports that the milestone Name was reached at the moment At.
inline void ReportMilestone(const char* Name, long long At) {
    std::printf("%s %lld\n", Name, At);
}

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
