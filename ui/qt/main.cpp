#include "ui/qt/FormMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    // The application name only: a display name would be appended to every window caption.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    FormMain = std::make_unique<TFormMain>();
    FormMain->show();
    const int ExitCode = QApplication::exec();
    FormMain.reset();
    return ExitCode;
}
