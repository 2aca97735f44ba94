// The reference for the start-up benchmark: a Qt program that shows an empty top-level window
// of the main window's client size and quits once it has been painted.

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    ReportMilestone("main", MonotonicNanoseconds());
    QApplication Application(argc, argv);
    ReportMilestone("application", MonotonicNanoseconds());
    return ShowEmptyWindow();
}
