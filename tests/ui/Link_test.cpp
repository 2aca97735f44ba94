// The link label: what it asks the desktop to open, how it looks, and a failing opener.
#include "UiTestSupport.h"
#include "ui/qt/FormMain.h"

#include <QLabel>
#include <QTest>
#include <memory>
#include <optional>
#include <stdexcept>

// Each test builds a fresh window with its own opener: one that records addresses into Asked, one
// that does nothing, or one that throws.
class TLinkTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testClickAsksTheOpenerForThePublisherAddress();
    void testOnlyALeftClickOnTheLinkOpensIt();
    void testLinkShowsAsALink();
    void testFailingOpenerShowsTheLinkMessage();

private:
    void OpenWindow(TWebOpener Opener);
    QLabel* Link() const { return Window->findChild<QLabel*>(QStringLiteral("LabelLink")); }

    std::optional<TWorkFolder> Folder;
    std::unique_ptr<TMessageBoxWatcher> Messages;
    std::unique_ptr<TFormMain> Window;
    // The addresses the opener was asked for, in order; cleared in init so each test starts empty.
    QStringList Asked;
};

void TLinkTest::init() {
    Folder.emplace();
    Messages = std::make_unique<TMessageBoxWatcher>();
    Asked.clear();
}

// The window goes first, while the message watcher and the temporary current folder still exist.
void TLinkTest::cleanup() {
    Window.reset();
    Messages.reset();
    Folder.reset();
}

// Waiting for exposure makes the window mapped, so the simulated clicks reach the label.
void TLinkTest::OpenWindow(TWebOpener Opener) {
    Window = std::make_unique<TFormMain>(std::move(Opener));
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    QVERIFY(Link() != nullptr);
}

void TLinkTest::testClickAsksTheOpenerForThePublisherAddress() {
    OpenWindow([this](const QString& Address) { Asked.append(Address); });

    QTest::mouseClick(Link(), Qt::LeftButton);

    // One left click must ask exactly once, with the publisher's address, and show no message.
    QCOMPARE(Asked, QStringList{QStringLiteral(TAVRILO_WEB_ADDRESS)});
    QVERIFY(Messages->Shown().empty());
}

void TLinkTest::testOnlyALeftClickOnTheLinkOpensIt() {
    OpenWindow([this](const QString& Address) { Asked.append(Address); });

    // Neither a right click nor a press that is released elsewhere may open anything, so Asked
    // stays empty.
    QTest::mouseClick(Link(), Qt::RightButton);
    // Pressed on the link, released beside it.
    QTest::mousePress(Link(), Qt::LeftButton, {}, Link()->rect().center());
    // The bottom-right corner plus (5, 5) lies outside the label's rectangle.
    QTest::mouseRelease(Link(), Qt::LeftButton, {}, Link()->rect().bottomRight() + QPoint(5, 5));

    QCOMPARE(Asked, QStringList());
}

void TLinkTest::testLinkShowsAsALink() {
    OpenWindow([](const QString&) {});
    const QLabel* Label = Link();

    QCOMPARE(Label->text(), QStringLiteral(TAVRILO_WEB_ADDRESS));
    QCOMPARE(Label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(Label->font().underline());
    QCOMPARE(Label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(Label->focusPolicy(), Qt::NoFocus);
}

void TLinkTest::testFailingOpenerShowsTheLinkMessage() {
    // The window must catch the throw, show LinkFailedMessage in a box that the watcher records
    // and clicks, and stay open.
    OpenWindow([](const QString&) { throw std::runtime_error("no browser"); });

    QTest::mouseClick(Link(), Qt::LeftButton);

    QCOMPARE(Messages->Texts(), QStringList{QString::fromUtf8(LinkFailedMessage)});
    QVERIFY(Window->isVisible());
}

QTEST_MAIN(TLinkTest)

#include "Link_test.moc"
