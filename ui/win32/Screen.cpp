/*
 * Screen queries: the density read from a screen device context, and centring a window on the work
 * area of its monitor, or of the primary one.
 */
#include "ui/win32/Screen.h"

int ScreenDpi() {
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi;
}

void CentreOnScreen(HWND Window) {
    RECT Frame{};
    GetWindowRect(Window, &Frame);
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof(Monitor);
    GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT& Work = Monitor.rcWork;
    // A work area from 0 to 1920 and a frame width of 800 give left (0+1920-800)/2 = 560.
    SetWindowPos(Window, nullptr, (Work.left + Work.right - (Frame.right - Frame.left)) / 2,
                 (Work.top + Work.bottom - (Frame.bottom - Frame.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
