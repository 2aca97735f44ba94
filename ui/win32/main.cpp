#include "ui/win32/FormMain.h"

#include <exception>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        FormMain = std::make_unique<TFormMain>();
    } catch (const std::exception&) {
        // Windows could not make the window: nothing to show, and nothing was opened.
        return 1;
    }
    FormMain->Show();
    const int ExitCode = RunMessageLoop();
    FormMain.reset();
    return ExitCode;
}
