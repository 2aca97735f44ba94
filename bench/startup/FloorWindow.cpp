// The floor of the start-up benchmark: the bare window of the reference, with what the program
// cannot do without before its first paint: the window's fonts, found and loaded as the window
// asks for them, and the name database, opened as the window opens it.

#include "FirstPaint.h"
#include "db/SqliteDatabase.h"
#include "form/Look.h"
#include "names/Names.h"

#include <QFont>
#include <QFontMetrics>

namespace {

// A font as the window asks for it: Families in turn, else a sans-serif, PixelSize high.
QFont WindowFont(const QStringList& Families, int PixelSize, QFont::Weight Weight) {
    QFont Font;
    Font.setFamilies(Families);
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelSize);
    Font.setWeight(Weight);
    return Font;
}

} // namespace

int main(int argc, char* argv[]) {
    ReportMilestone("main", MonotonicNanoseconds());
    QApplication Application(argc, argv);
    ReportMilestone("application", MonotonicNanoseconds());
    // The window's default font (its link's is the same face, larger) and the name's. Measuring
    // a text finds a font's face and loads it.
    for (const QFont& Font :
         {WindowFont({QString::fromLatin1(DefaultFamily)}, DefaultPixelSize, QFont::Normal),
          WindowFont({QString::fromLatin1(NameFamily), QString::fromLatin1(NameStandInFamily)},
                     NamePixelSize, QFont::Black)}) {
        QFontMetrics(Font).horizontalAdvance(QStringLiteral("Tavrilo"));
    }
    const TSqliteDatabase Database(NameDatabaseFileName);
    return ShowEmptyWindow();
}
