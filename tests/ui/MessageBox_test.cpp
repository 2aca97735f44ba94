// The message box as the user sees it: the one real box, read while it is open.
#include "UiTestSupport.h"
#include "ui/main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

class TMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void testBoxHasTheTitleTheTextOneOkButtonAndNoIcon();
};

void TMessageBoxTest::testBoxHasTheTitleTheTextOneOkButtonAndNoIcon() {
    const QString Text = QStringLiteral("Database error. Can not find data in the database.");
    // Read inside the box's own event loop, while the box is open; then OK closes it.
    TShownMessage Shown;
    bool Modal = false;
    bool Ok = false;
    QPoint Offset;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (Box == nullptr || !QTest::qWaitForWindowExposed(Box)) {
            return;
        }
        Shown = {Box->windowTitle(), Box->text(), Box->icon(), Box->buttons().size(), false};
        Modal = Box->isModal();
        Offset = Box->frameGeometry().center() - Box->screen()->availableGeometry().center();
        SavePicture(*Box, QStringLiteral("message-box.png"));
        if (QAbstractButton* Button = Box->button(QMessageBox::Ok)) {
            Ok = true;
            QTest::mouseClick(Button, Qt::LeftButton);
        }
    });

    ShowMessage(Text);

    QVERIFY(Modal);
    QCOMPARE(Shown.Caption, QStringLiteral("Tavrilo"));
    QCOMPARE(Shown.Text, Text);
    QCOMPARE(Shown.Icon, QMessageBox::NoIcon);
    QCOMPARE(Shown.ButtonCount, 1);
    QVERIFY(Ok);
    // Centred on the screen.
    QVERIFY2(Offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(Offset.x()).arg(Offset.y())));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TMessageBoxTest)

#include "MessageBox_test.moc"
