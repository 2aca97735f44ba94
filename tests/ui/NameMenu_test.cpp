// The name's menu: Copy, then the names shown earlier in the run, one of which it shows again
// when chosen; opened by a right click on the name, or by the Menu key or Shift+F10 wherever the
// focus is in the window.
#include "UiTestSupport.h"
#include "namedb/NameDatabaseWriter.h"
#include "names/Names.h"
#include "ui/qt/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class TNameMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testMenuListsTheEarlierNamesNewestFirst();
    void testChosenNameShowsAgainAndTheOneItReplacesComesFirst();
    void testKeysOpenTheMenuWhereverTheFocusIs_data();
    void testKeysOpenTheMenuWhereverTheFocusIs();

private:
    // Makes the window over a name database of one name in each of five categories, shows it
    // active, and clicks Generate on those categories in turn: Freckles, Raven, Salt & Pepper,
    // Cocoa and Ash.
    void OpenWindowAndGenerateFive();
    // The texts of the menu's entries (a separator's is empty) while it is open after Open, in
    // which Act, when given, acts on the open menu; the menu is closed after Act.
    QStringList MenuEntries(const std::function<void()>& Open,
                            const std::function<void(QMenu&)>& Act = nullptr);
    // A right click in the middle of the name.
    void RightClickOnTheName();

    std::optional<TWorkFolder> Folder;
    std::unique_ptr<TMessageBoxWatcher> Messages;
    std::unique_ptr<TFormMain> Window;
    QLabel* DogLabel = nullptr;
};

namespace {

const QString Copy = QStringLiteral("&Copy");

} // namespace

void TNameMenuTest::init() {
    Folder.emplace();
    Messages = std::make_unique<TMessageBoxWatcher>();
}

void TNameMenuTest::cleanup() {
    Window.reset();
    QVERIFY(Messages->Shown().empty());
    Messages.reset();
    Folder.reset();
}

void TNameMenuTest::OpenWindowAndGenerateFive() {
    WriteNameDatabase({{"Appaloosa", "Freckles"},
                       {"Black", "Raven"},
                       {"Black White", "Salt & Pepper"},
                       {"Brown", "Cocoa"},
                       {"Gray", "Ash"}},
                      NameDatabaseFileName);
    Window = std::make_unique<TFormMain>();
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    QApplication::setActiveWindow(Window.get());
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));
    auto* DogCategory = Window->findChild<QComboBox*>(QStringLiteral("DogCategory"));
    auto* ButtonGenerate = Window->findChild<QPushButton*>(QStringLiteral("ButtonGenerate"));
    for (const int Category : {1, 2, 3, 4, 6}) {
        DogCategory->setCurrentIndex(Category);
        ButtonGenerate->click();
    }
    DogCategory->setCurrentIndex(0);
    QCOMPARE(DogLabel->text(), QStringLiteral("Ash"));
}

QStringList TNameMenuTest::MenuEntries(const std::function<void()>& Open,
                                       const std::function<void(QMenu&)>& Act) {
    QStringList Entries;
    QTimer::singleShot(0, [&] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (Menu == nullptr) {
            return;
        }
        for (const QAction* Entry : Menu->actions()) {
            Entries.append(Entry->text());
        }
        if (Act) {
            Act(*Menu);
        }
        Menu->close();
    });
    Open();
    return Entries;
}

void TNameMenuTest::RightClickOnTheName() {
    const QPoint Inside = DogLabel->rect().center();
    QContextMenuEvent RightClick(QContextMenuEvent::Mouse, Inside, DogLabel->mapToGlobal(Inside));
    QApplication::sendEvent(DogLabel, &RightClick);
}

void TNameMenuTest::testMenuListsTheEarlierNamesNewestFirst() {
    OpenWindowAndGenerateFive();

    const QStringList Entries = MenuEntries([this] { RightClickOnTheName(); });

    // The name shown now is not listed; the "&" shows as it is, marking no access key.
    QCOMPARE(Entries, (QStringList{Copy, QString(), QStringLiteral("Cocoa"),
                                   QStringLiteral("Salt && Pepper"), QStringLiteral("Raven"),
                                   QStringLiteral("Freckles")}));
}

void TNameMenuTest::testChosenNameShowsAgainAndTheOneItReplacesComesFirst() {
    OpenWindowAndGenerateFive();
    QWidget* Focus = QApplication::focusWidget();
    const QSize LabelSize = DogLabel->size();

    MenuEntries([this] { RightClickOnTheName(); },
                [](QMenu& Menu) {
                    QAction* SaltAndPepper = Menu.actions().value(3);
                    QTest::mouseClick(&Menu, Qt::LeftButton, {},
                                      Menu.actionGeometry(SaltAndPepper).center());
                });

    QCOMPARE(DogLabel->text(), QStringLiteral("Salt & Pepper"));
    // Sized to it as a drawn name is, and the focus stays where it was.
    QVERIFY(DogLabel->width() > LabelSize.width());
    QCOMPARE(DogLabel->height(), LabelSize.height());
    QCOMPARE(Window->focusWidget(), Focus);
    QCOMPARE(MenuEntries([this] { RightClickOnTheName(); }),
             (QStringList{Copy, QString(), QStringLiteral("Ash"), QStringLiteral("Cocoa"),
                          QStringLiteral("Raven"), QStringLiteral("Freckles")}));
}

void TNameMenuTest::testKeysOpenTheMenuWhereverTheFocusIs_data() {
    QTest::addColumn<int>("Tabs"); // From the focus at start, on the category list.
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<bool>("Choose"); // Down to the newest earlier name and Enter, or Escape.

    const Qt::KeyboardModifiers Plain;
    const Qt::KeyboardModifiers Shift(Qt::ShiftModifier);
    QTest::newRow("Menu key on the list, Enter") << 0 << int(Qt::Key_Menu) << Plain << true;
    QTest::newRow("Menu key on Generate, Enter") << 1 << int(Qt::Key_Menu) << Plain << true;
    QTest::newRow("Menu key on Close, Escape") << 2 << int(Qt::Key_Menu) << Plain << false;
    QTest::newRow("Shift+F10 on the list, Escape") << 0 << int(Qt::Key_F10) << Shift << false;
    QTest::newRow("Shift+F10 on Generate, Escape") << 1 << int(Qt::Key_F10) << Shift << false;
    QTest::newRow("Shift+F10 on Close, Enter") << 2 << int(Qt::Key_F10) << Shift << true;
}

void TNameMenuTest::testKeysOpenTheMenuWhereverTheFocusIs() {
    QFETCH(int, Tabs);
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(bool, Choose);
    OpenWindowAndGenerateFive();
    for (int Tab = 0; Tab < Tabs; ++Tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QWidget* Focus = QApplication::focusWidget();

    QPoint MenuPlace;
    const QStringList Entries =
        MenuEntries([&] { QTest::keyClick(Focus, static_cast<Qt::Key>(Key), Modifiers); },
                    [&](QMenu& Menu) {
                        MenuPlace = Menu.pos();
                        // Down to Copy, over the separator to the newest earlier name.
                        for (const Qt::Key Press :
                             Choose ? QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
                                    : QList<Qt::Key>{Qt::Key_Down, Qt::Key_Escape}) {
                            QTest::keyClick(&Menu, Press);
                        }
                    });

    QCOMPARE(Entries.value(0), Copy);
    QCOMPARE(Entries.size(), 6);
    // Below the name's left end.
    QCOMPARE(MenuPlace, DogLabel->mapToGlobal(QPoint(0, DogLabel->height())));
    QCOMPARE(DogLabel->text(), Choose ? QStringLiteral("Cocoa") : QStringLiteral("Ash"));
    QCOMPARE(Window->focusWidget(), Focus);
    QCOMPARE(Window->isVisible(), true);
}

QTEST_MAIN(TNameMenuTest)

#include "NameMenu_test.moc"
