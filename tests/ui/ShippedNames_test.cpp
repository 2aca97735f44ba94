// The shipped name database against the window: every name fits the name's group box.
#include "UiTestSupport.h"
#include "db/SqliteDatabase.h"
#include "db/SqliteQueryResults.h"
#include "ui/qt/FormMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// Every name of the shipped database, as its UTF-8 bytes decode.
QStringList ShippedNames() {
    // Opens the database the build ships, by the path it defines, not one in the work folder.
    TSqliteDatabase Database(TAVRILO_SHIPPED_DATABASE);
    QStringList Names;
    // Walks the query cursor until Eof; column 0 is the name, whose bytes are read as UTF-8.
    for (const auto Results = Database.Query("SELECT name FROM horse_name"); !Results->Eof();
         Results->Next()) {
        Names.append(QString::fromStdString(Results->ColumnText(0)));
    }
    return Names;
}

} // namespace

class TShippedNamesTest : public QObject {
    Q_OBJECT

private slots:
    void testEveryNameFitsItsGroupBox();
};

void TShippedNamesTest::testEveryNameFitsItsGroupBox() {
    const QStringList Names = ShippedNames();
    QVERIFY2(!Names.isEmpty(), "The shipped name database has no names to read");
    // Made before the window, since the window looks for its name database in the current
    // directory.
    TWorkFolder Folder;
    TFormMain Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    auto* DogLabel = Window.findChild<QLabel*>(QStringLiteral("DogLabel"));
    const auto* GroupBox1 = Window.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));

    // The label sizes itself to each name as a Generate click leaves it.
    QStringList TooWide;
    QString Widest;
    int WidestWidth = 0;
    for (const QString& Name : Names) {
        DogLabel->setText(Name);
        DogLabel->adjustSize();
        // A name that doesn't fit is collected rather than failing at once, so one run lists every
        // name that is too wide.
        if (!GroupBox1->contentsRect().contains(DogLabel->geometry())) {
            TooWide.append(Name);
        }
        // A strict comparison keeps the first of several equally wide names.
        if (DogLabel->width() > WidestWidth) {
            WidestWidth = DogLabel->width();
            Widest = Name;
        }
    }
    // The label is set back to the widest name, so the saved picture shows the tightest fit.
    DogLabel->setText(Widest);
    DogLabel->adjustSize();
    SavePicture(Window, QStringLiteral("window-widest-name.png"));

    // A failure reads, for example, "2 of 500 names do not fit: A, B".
    QVERIFY2(TooWide.isEmpty(), qPrintable(QStringLiteral("%1 of %2 names do not fit: %3")
                                               .arg(TooWide.size())
                                               .arg(Names.size())
                                               .arg(TooWide.join(QStringLiteral(", ")))));
}

QTEST_MAIN(TShippedNamesTest)

#include "ShippedNames_test.moc"
