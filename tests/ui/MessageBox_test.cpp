// The message box as the user sees it: the one real box, read while it is open.
#include "UiTestSupport.h"
#include "ui/qt/FormMain.h"
#include "ui/qt/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

namespace {

// A style that puts icons on dialog buttons, as the desktop's style does on X11.
class TButtonIconStyle : public QProxyStyle {
public:
    TButtonIconStyle()
        : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* ReturnData) const override {
        if (Hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
    }
};

} // namespace

class TMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void testBoxHasTheTitleTheTextOneOkButtonAndNoIcon_data();
    void testBoxHasTheTitleTheTextOneOkButtonAndNoIcon();
};

void TMessageBoxTest::initTestCase() {
    // The application owns the style.
    QApplication::setStyle(new TButtonIconStyle);
}

void TMessageBoxTest::testBoxHasTheTitleTheTextOneOkButtonAndNoIcon_data() {
    QTest::addColumn<bool>("MainWindowShown");
    // The opening message comes before the main window; the others over it.
    QTest::newRow("no main window") << false;
    QTest::newRow("over the active main window in a corner") << true;
}

void TMessageBoxTest::testBoxHasTheTitleTheTextOneOkButtonAndNoIcon() {
    QFETCH(bool, MainWindowShown);
    const TWorkFolder Folder;
    std::optional<TFormMain> Window;
    if (MainWindowShown) {
        Window.emplace();
        Window->move(0, 0);
        Window->show();
        QApplication::setActiveWindow(&*Window);
        QVERIFY(QTest::qWaitForWindowActive(&*Window));
    }
    const QString Text = QString::fromUtf8(GenerateFailedMessage);
    // Read inside the box's own event loop, while the box is open; then OK closes it.
    TShownMessage Shown;
    bool Modal = false;
    bool Ok = false;
    bool ButtonIcon = true;
    QRect Frame;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (Box == nullptr || !QTest::qWaitForWindowExposed(Box)) {
            return;
        }
        Shown = {Box->windowTitle(), Box->text(), Box->icon(), Box->buttons().size(), false};
        Modal = Box->isModal();
        Frame = Box->frameGeometry();
        SavePicture(*Box, QStringLiteral("message-box.png"));
        if (QAbstractButton* Button = Box->button(QMessageBox::Ok)) {
            Ok = true;
            ButtonIcon = !Button->icon().isNull();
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
    QVERIFY(!ButtonIcon);
    // Centred on the screen, frame and all: its centre within a pixel of the screen's.
    const QPoint Offset =
        Frame.center() - QApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2(qAbs(Offset.x()) <= 1 && qAbs(Offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(Offset.x()).arg(Offset.y())));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TMessageBoxTest)

#include "MessageBox_test.moc"
