// The program's start and end: the main window runs the message loop until it is closed, and
// destroying it frees the connection.
#include "UiTestSupport.h"
#include "db/SqliteDatabase.h"
#include "namedb/NameDatabaseWriter.h"
#include "names/Names.h"
#include "ui/qt/FormMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

namespace {

// How many of this process's open files are File, or -1 when the system does not tell.
int OpenHandlesTo(const QString& File) {
    const QDir Handles(QStringLiteral("/proc/self/fd"));
    if (!Handles.exists()) {
        return -1;
    }
    const QString Target = QFileInfo(File).canonicalFilePath();
    int Count = 0;
    for (const QFileInfo& Handle : Handles.entryInfoList(QDir::Files | QDir::System)) {
        Count += Handle.symLinkTarget() == Target ? 1 : 0;
    }
    return Count;
}

} // namespace

class TLifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testEveryWayOfClosingEndsTheLoopAndFreesTheConnection_data();
    void testEveryWayOfClosingEndsTheLoopAndFreesTheConnection();

private:
    std::optional<TWorkFolder> Folder;
};

void TLifecycleTest::init() {
    Folder.emplace();
    WriteNameDatabase({{"Black", "Midnight"}}, NameDatabaseFileName);
}

void TLifecycleTest::cleanup() {
    FormMain.reset();
    Folder.reset();
}

void TLifecycleTest::testEveryWayOfClosingEndsTheLoopAndFreesTheConnection_data() {
    QTest::addColumn<std::function<void(QWidget&)>>("CloseWindow");

    QTest::newRow("Close button") << std::function<void(QWidget&)>([](QWidget& Window) {
        QTest::mouseClick(Window.findChild<QPushButton*>(QStringLiteral("ButtonClose")),
                          Qt::LeftButton);
    });
    // What the title bar's close box and the system's close command send.
    QTest::newRow("close request of the window system")
        << std::function<void(QWidget&)>([](QWidget& Window) { Window.windowHandle()->close(); });
}

void TLifecycleTest::testEveryWayOfClosingEndsTheLoopAndFreesTheConnection() {
    QFETCH(std::function<void(QWidget&)>, CloseWindow);
    FormMain = std::make_unique<TFormMain>();
    QVERIFY(NameDatabase != nullptr);
    FormMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(FormMain.get()));
    QTimer::singleShot(0, FormMain.get(), [&] { CloseWindow(*FormMain); });
    // A loop that does not end with the window fails the test instead of hanging it.
    QTimer Guard;
    Guard.setSingleShot(true);
    connect(&Guard, &QTimer::timeout, [] { QApplication::exit(1); });
    Guard.start(10000);

    const int ExitCode = QApplication::exec();

    QCOMPARE(ExitCode, 0);
    QVERIFY(!FormMain->isVisible());
    // The window holds the connection until it is destroyed.
    QVERIFY(NameDatabase != nullptr);
    const int OpenBefore = OpenHandlesTo(QStringLiteral("tavrilo.db3"));
    FormMain.reset();
    QVERIFY(NameDatabase == nullptr);
    if (OpenBefore >= 0) {
        QVERIFY(OpenBefore > 0);
        QCOMPARE(OpenHandlesTo(QStringLiteral("tavrilo.db3")), 0);
    }
}

QTEST_MAIN(TLifecycleTest)

#include "Lifecycle_test.moc"
