// The floor of the Windows start-up benchmark: the empty window of the reference, with what the
// program cannot do without before its first paint. Its manifest (the program's) gives it the
// common controls of version 6, which it loads and sets up as the window does, and it opens the
// name database through sqlite3.dll as the window does, then shows the window.

#include "EmptyWindow.h"
#include "Milestones.h"
#include "db/SqliteDatabase.h"
#include "names/Names.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
    ReportMilestone("main");
    ReportMilestone("application");
    INITCOMMONCONTROLSEX CommonControls{sizeof(CommonControls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&CommonControls);
    const TSqliteDatabase Database(NameDatabaseFileName);
    return ShowEmptyWindow(Instance);
}
