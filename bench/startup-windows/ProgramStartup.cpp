// The Windows program's own start-up, step for step as the program runs it, reporting its
// milestones and quitting once the main window and its controls have been painted.

#include "Milestones.h"
#include "ui/win32/FormMain.h"

#include <commctrl.h>

namespace {

// The main window's procedure until its first paint: then its controls are painted too, and
// the program quits.
LRESULT CALLBACK QuitAfterFirstPaint(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam,
                                     UINT_PTR Id, DWORD_PTR) {
    const LRESULT Result = DefSubclassProc(Window, Message, WParam, LParam);
    if (Message == WM_PAINT) {
        RemoveWindowSubclass(Window, QuitAfterFirstPaint, Id);
        RedrawWindow(Window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        ReportMilestone("painted");
        PostQuitMessage(0);
    }
    return Result;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ReportMilestone("main");
    // Windows has no application object to make.
    ReportMilestone("application");
    FormMain = std::make_unique<TFormMain>();
    ReportMilestone("window");
    SetWindowSubclass(FormMain->Handle(), QuitAfterFirstPaint, 0, 0);
    FormMain->Show();
    const int ExitCode = RunMessageLoop();
    FormMain.reset();
    return ExitCode;
}
