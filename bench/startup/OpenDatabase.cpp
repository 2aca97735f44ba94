// Opens the name database in the current folder as the main window does when it is built, in a
// process of its own, so that the open is timed as the program meets it: the first in the
// process, with nothing of SQLite warmed up.

#include "Milestones.h"
#include "db/SqliteDatabase.h"
#include "names/Names.h"

int main() {
    ReportMilestone("main", MonotonicNanoseconds());
    const TSqliteDatabase Database(NameDatabaseFileName);
    ReportMilestone("opened", MonotonicNanoseconds());
    return 0;
}
