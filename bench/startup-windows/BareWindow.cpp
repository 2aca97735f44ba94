// The reference for the Windows start-up benchmark: a Windows program that shows an empty
// top-level window of the main window's client size and quits once it has been painted.

#include "EmptyWindow.h"
#include "Milestones.h"

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
    ReportMilestone("main");
    ReportMilestone("application");
    return ShowEmptyWindow(Instance);
}
