// The shipped name database against the window: every name fits the name's group box.
#include "UiTestSupport.h"
#include "ui/qt/FormMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>
#include <optional>
#include <sqlite3.h>

namespace {

// Every name of the shipped database, as its UTF-8 bytes decode.
QStringList ShippedNames() {
    sqlite3* Raw = nullptr;
    const int Opened =
        sqlite3_open_v2(TAVRILO_SHIPPED_DATABASE, &Raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> Connection(Raw, &sqlite3_close);
    sqlite3_stmt* RawStatement = nullptr;
    if (Opened != SQLITE_OK || sqlite3_prepare_v2(Connection.get(), "SELECT name FROM horse_name",
                                                  -1, &RawStatement, nullptr) != SQLITE_OK) {
        return {};
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> Statement(RawStatement,
                                                                               &sqlite3_finalize);
    QStringList Names;
    while (sqlite3_step(Statement.get()) == SQLITE_ROW) {
        Names.append(QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(Statement.get(), 0)),
            sqlite3_column_bytes(Statement.get(), 0)));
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
        if (!GroupBox1->contentsRect().contains(DogLabel->geometry())) {
            TooWide.append(Name);
        }
        if (DogLabel->width() > WidestWidth) {
            WidestWidth = DogLabel->width();
            Widest = Name;
        }
    }
    DogLabel->setText(Widest);
    DogLabel->adjustSize();
    SavePicture(Window, QStringLiteral("window-widest-name.png"));

    QVERIFY2(TooWide.isEmpty(), qPrintable(QStringLiteral("%1 of %2 names do not fit: %3")
                                               .arg(TooWide.size())
                                               .arg(Names.size())
                                               .arg(TooWide.join(QStringLiteral(", ")))));
}

QTEST_MAIN(TShippedNamesTest)

#include "ShippedNames_test.moc"
