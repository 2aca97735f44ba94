// The program's own start-up, step for step as the program runs it, reporting its milestones
// and quitting once the main window has been painted.

#include "FirstPaint.h"
#include "ui/qt/FormMain.h"

int main(int argc, char* argv[]) {
    ReportMilestone("main", MonotonicNanoseconds());
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    ReportMilestone("application", MonotonicNanoseconds());
    FormMain = std::make_unique<TFormMain>();
    ReportMilestone("window", MonotonicNanoseconds());
    TQuitAfterFirstPaint Quit(*FormMain);
    FormMain->show();
    const int ExitCode = QApplication::exec();
    FormMain.reset();
    return ExitCode;
}
