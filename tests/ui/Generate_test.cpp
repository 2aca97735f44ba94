// Generate clicks over real name databases, and the messages of a failed opening or pick.
#include "UiTestSupport.h"
#include "db/SqliteDatabase.h"
#include "namedb/NameDatabaseWriter.h"
#include "names/Names.h"
#include "ui/qt/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

namespace {

// The two failure texts as QStrings, so they compare directly with the texts the message-box
// watcher records.
const QString GenerateMessage = QString::fromUtf8(GenerateFailedMessage);
const QString OpenMessage = QString::fromUtf8(OpenFailedMessage);

} // namespace

// Qt Test cases that drive a real TFormMain over a name database written into a fresh work folder,
// while a watcher records every message box the window raises.
class TGenerateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testGenerateGivesANameOfTheChosenCategory_data();
    void testGenerateGivesANameOfTheChosenCategory();
    void testTwelveClicksOnTwelveNamesShowTwelveDifferentNames();
    void testUnopenableFileShowsTheOpeningMessageBeforeTheWindow();
    void testMarkupInANameShowsAsText();
    void testUtf8NameShowsDecoded();
    void testLongNameWidensTheLabelToTheRight();
    void testShownNameIsSelectableOutsideTheTabOrder();
    void testRightClickOnTheNameOffersCopy_data();
    void testRightClickOnTheNameOffersCopy();
    void testKeysOnTheFocusedControl_data();
    void testKeysOnTheFocusedControl();

private:
    // Makes the window in the current folder and shows it.
    void OpenWindow();
    // Picks the category by its index in the list, then clicks Generate with the left mouse button
    // as a user would; the name label's text afterwards is the result.
    void Generate(int Category);

    // Optional so that init can make a fresh one for every test and data row, and cleanup can drop
    // it once the window is gone.
    std::optional<TWorkFolder> Folder;
    std::unique_ptr<TMessageBoxWatcher> Messages;
    std::unique_ptr<TFormMain> Window;
    // Found by object name in OpenWindow; it belongs to Window, so it is only usable while Window
    // lives.
    QLabel* DogLabel = nullptr;
};

// Runs before every test and every data row. The window is not made here, so that a test can first
// write the name database, or block it, before the window opens it.
void TGenerateTest::init() {
    Folder.emplace();
    Messages = std::make_unique<TMessageBoxWatcher>();
}

// Tears down in reverse order of making: the window first, then the watcher, then the folder it
// was made in.
void TGenerateTest::cleanup() {
    Window.reset();
    Messages.reset();
    Folder.reset();
}

void TGenerateTest::OpenWindow() {
    Window = std::make_unique<TFormMain>();
    Window->show();
    // Waits until the window is really on screen, so that later clicks, sizes and positions refer
    // to a laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));
    QVERIFY(DogLabel != nullptr);
}

void TGenerateTest::Generate(int Category) {
    Window->findChild<QComboBox*>(QStringLiteral("DogCategory"))->setCurrentIndex(Category);
    QTest::mouseClick(Window->findChild<QPushButton*>(QStringLiteral("ButtonGenerate")),
                      Qt::LeftButton);
}

// Each row gives a category index in the list and every name a click may show for it. Row 0 is '--
// Any --' and allows all ten names.
void TGenerateTest::testGenerateGivesANameOfTheChosenCategory_data() {
    QTest::addColumn<int>("Category");
    QTest::addColumn<QStringList>("Expected");

    const QStringList All{"Spotty", "Leopard", "Midnight", "Domino", "Chestnut",
                          "Bella",  "Smoke",   "Patches",  "Goldie", "Ruby"};
    QTest::newRow("-- Any --") << 0 << All;
    // This row accepts the names filed under both 'Appaloosa' and 'appaloosa', so either spelling
    // must count as this category.
    QTest::newRow("Appaloosa") << 1 << QStringList{"Spotty", "Leopard"};
    QTest::newRow("Black") << 2 << QStringList{"Midnight"};
    QTest::newRow("Black White") << 3 << QStringList{"Domino"};
    QTest::newRow("Brown") << 4 << QStringList{"Chestnut"};
    QTest::newRow("Female") << 5 << QStringList{"Bella"};
    QTest::newRow("Gray") << 6 << QStringList{"Smoke"};
    QTest::newRow("Paint") << 7 << QStringList{"Patches"};
    QTest::newRow("Palomino, filed in capitals") << 8 << QStringList{"Goldie"};
    QTest::newRow("Red") << 9 << QStringList{"Ruby"};
}

void TGenerateTest::testGenerateGivesANameOfTheChosenCategory() {
    QFETCH(int, Category);
    QFETCH(QStringList, Expected);
    // Pairs of category and name, written under the file name the window looks for, before the
    // window is made.
    WriteNameDatabase({{"Appaloosa", "Spotty"},
                       {"appaloosa", "Leopard"},
                       {"Black", "Midnight"},
                       {"Black White", "Domino"},
                       {"Brown", "Chestnut"},
                       {"Female", "Bella"},
                       {"Gray", "Smoke"},
                       {"Paint", "Patches"},
                       {"PALOMINO", "Goldie"},
                       {"Red", "Ruby"}},
                      NameDatabaseFileName);
    OpenWindow();

    QStringList Seen;
    // Twenty clicks, and each must show a name the row allows. Where the row has one name, every
    // click must show that same name.
    for (int Click = 0; Click < 20; ++Click) {
        Generate(Category);
        QVERIFY2(Expected.contains(DogLabel->text()), qPrintable(DogLabel->text()));
        Seen.append(DogLabel->text());
    }
    // No message box at all: neither the opening nor any pick failed.
    QVERIFY(Messages->Shown().empty());
    // The label keeps to its text's size.
    QCOMPARE(DogLabel->size(), DogLabel->sizeHint());
    // The picture is saved only from the '-- Any --' row.
    if (Category == 0) {
        SavePicture(*Window, QStringLiteral("window-with-name.png"));
    }
}

// Twelve different names in category 3 and twelve clicks. A set of size 12 means no click repeated
// a name already shown.
void TGenerateTest::testTwelveClicksOnTwelveNamesShowTwelveDifferentNames() {
    std::vector<TNameEntry> Entries;
    for (const char* Name : {"Domino", "Magpie", "Orca", "Panda", "Penguin", "Piano", "Puffin",
                             "Tuxedo", "Badger", "Inkblot", "Lapwing", "Pierrot"}) {
        Entries.push_back({"Black White", Name});
    }
    WriteNameDatabase(Entries, NameDatabaseFileName);
    OpenWindow();

    QSet<QString> Names;
    for (int Click = 0; Click < 12; ++Click) {
        Generate(3);
        Names.insert(DogLabel->text());
    }
    QCOMPARE(Names.size(), 12);
    // None of the twelve was an empty label either.
    QVERIFY(!Names.contains(QString()));
    QVERIFY(Messages->Shown().empty());
}

void TGenerateTest::testUnopenableFileShowsTheOpeningMessageBeforeTheWindow() {
    // A folder in place of the file: SQLite can not open it as a database.
    QVERIFY(QDir().mkdir(NameDatabaseFileName));
    OpenWindow();

    // The opening message is the only one so far.
    QCOMPARE(Messages->Texts(), QStringList{OpenMessage});
    // It came before the main window was shown.
    QVERIFY(!Messages->Shown().front().MainWindowShown);
    // NameDatabase is left null after the failed opening.
    QVERIFY(NameDatabase == nullptr);
    // The window still shows despite the failure.
    QVERIFY(Window->isVisible());

    // Each click fails on its own, whatever the category, and adds one generate-failed message.
    Generate(0);
    Generate(3);
    QCOMPARE(Messages->Texts(), (QStringList{OpenMessage, GenerateMessage, GenerateMessage}));

    // A failed opening is not retried, even once a good file is there.
    QVERIFY(QDir().rmdir(NameDatabaseFileName));
    WriteNameDatabase({{"Black", "Midnight"}}, NameDatabaseFileName);
    Generate(0);
    // A fourth message, so the click failed again rather than reading the new file.
    QCOMPARE(Messages->Texts().size(), 4);
    QCOMPARE(Messages->Texts().back(), GenerateMessage);
    // The label stays empty after a failed pick.
    QCOMPARE(DogLabel->text(), QString());
}

// Tags and an entity that a rich-text label would render.
void TGenerateTest::testMarkupInANameShowsAsText() {
    const QString Markup = QStringLiteral("<b>Bold</b> &amp; <i>Brave</i>");
    WriteNameDatabase({{"Black", Markup.toStdString()}}, NameDatabaseFileName);
    OpenWindow();

    Generate(2);

    QCOMPARE(DogLabel->text(), Markup);
    // Plain text keeps QLabel from taking the tags as rich text.
    QCOMPARE(DogLabel->textFormat(), Qt::PlainText);
    // Shown as those characters: the label is as wide as the whole text.
    QVERIFY(DogLabel->width() >= QFontMetrics(DogLabel->font()).horizontalAdvance(Markup));
}

// Letters outside ASCII are stored as UTF-8 bytes and must come back as the same characters, not
// one character per byte.
void TGenerateTest::testUtf8NameShowsDecoded() {
    const QString Name = QStringLiteral(u"Śnieżka Ørn Ärzte");
    WriteNameDatabase({{"Gray", Name.toUtf8().toStdString()}}, NameDatabaseFileName);
    OpenWindow();

    Generate(6);

    QCOMPARE(DogLabel->text(), Name);
}

// Two hundred W characters, far wider than the name's frame.
void TGenerateTest::testLongNameWidensTheLabelToTheRight() {
    const QString Name(200, QLatin1Char('W'));
    WriteNameDatabase({{"Brown", Name.toStdString()}}, NameDatabaseFileName);
    OpenWindow();
    // Taken before generating, to show that the label keeps its left edge and grows only to the
    // right.
    const QPoint Position = DogLabel->pos();
    const auto* GroupBox1 = Window->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));

    Generate(4);

    QCOMPARE(DogLabel->text(), Name);
    QCOMPARE(DogLabel->pos(), Position);
    // The height still follows the text, even though the width runs past the frame.
    QCOMPARE(DogLabel->height(), DogLabel->sizeHint().height());
    // The part beyond the group box is clipped by it, and the group box keeps its size.
    QVERIFY(DogLabel->geometry().right() > GroupBox1->width());
    // The group box still sits directly in the window.
    QCOMPARE(GroupBox1->parentWidget(), Window.get());
    // The window keeps its fixed size, so the long name enlarges neither the window nor the frame.
    QCOMPARE(Window->size(), Window->minimumSize());
}

void TGenerateTest::testShownNameIsSelectableOutsideTheTabOrder() {
    WriteNameDatabase({{"Red", "Red Ruby"}}, NameDatabaseFileName);
    OpenWindow();
    Generate(9);
    // The window must be active for focus and keys to reach its widgets.
    QApplication::setActiveWindow(Window.get());
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    auto* DogCategory = Window->findChild<QComboBox*>(QStringLiteral("DogCategory"));
    // Puts the focus on the category list, as Tab leaves it.
    DogCategory->setFocus(Qt::TabFocusReason);

    QVERIFY(DogLabel->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // Selecting a word of the name with the mouse leaves it as the label's selection, and
    // leaves the focus where it was.
    QTest::mouseDClick(DogLabel, Qt::LeftButton, {},
                       QPoint(DogLabel->width() * 3 / 4, DogLabel->height() / 2));
    // A double-click at three quarters of the width lands in the second word of 'Red Ruby' and
    // selects only that word.
    QCOMPARE(DogLabel->selectedText(), QStringLiteral("Ruby"));
    QCOMPARE(QApplication::focusWidget(), DogCategory);
    // NoFocus keeps the label out of the tab order even though its text can be selected.
    QCOMPARE(DogLabel->focusPolicy(), Qt::NoFocus);

    // Ctrl+C copies the selection.
    QGuiApplication::clipboard()->clear();
    // The key goes to whichever widget holds the focus, which is the category list and not the
    // label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ruby"));
}

// Copy must be offered in both rows, but it is enabled only when the label holds a name.
void TGenerateTest::testRightClickOnTheNameOffersCopy_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<bool>("Enabled");
    QTest::newRow("a name") << QStringLiteral("Red Ruby") << true;
    QTest::newRow("no name yet") << QString() << false;
}

void TGenerateTest::testRightClickOnTheNameOffersCopy() {
    QFETCH(QString, Name);
    QFETCH(bool, Enabled);
    WriteNameDatabase({{"Red", "Red Ruby"}}, NameDatabaseFileName);
    OpenWindow();
    // The 'no name yet' row leaves the label empty by not clicking Generate.
    if (!Name.isEmpty()) {
        Generate(9);
    }
    // Cleared so that the clipboard afterwards shows what Copy put there. In the empty row it must
    // stay empty.
    QGuiApplication::clipboard()->clear();

    // The menu, read while it is open; then a click on Copy.
    QStringList Entries;
    bool CopyEnabled = false;
    // A zero-delay timer runs inside the event loop that runs while the menu is open. It reads the
    // menu, clicks Copy when enabled, and closes the menu so that sendEvent can return.
    QTimer::singleShot(0, [&] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a popup, Entries stays empty and the comparison below fails.
        if (Menu == nullptr) {
            return;
        }
        for (QAction* Entry : Menu->actions()) {
            Entries.append(Entry->text());
        }
        // value(0) yields null when the menu has no actions, which the next line checks.
        QAction* Copy = Menu->actions().value(0);
        CopyEnabled = Copy != nullptr && Copy->isEnabled();
        if (CopyEnabled) {
            // Clicks the centre of Copy's entry, as the mouse would.
            QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Copy).center());
        }
        // Closes the menu in case the click did not.
        Menu->close();
    });
    const QPoint Inside = DogLabel->rect().center();
    // A mouse-reason context-menu event at the label's centre, given in both local and global
    // coordinates.
    QContextMenuEvent RightClick(QContextMenuEvent::Mouse, Inside, DogLabel->mapToGlobal(Inside));
    QApplication::sendEvent(DogLabel, &RightClick);

    // A single entry, Copy, with its mnemonic ampersand.
    QCOMPARE(Entries, QStringList{QStringLiteral("&Copy")});
    QCOMPARE(CopyEnabled, Enabled);
    // Without a selection, the whole name.
    QCOMPARE(QGuiApplication::clipboard()->text(), Name);
}

void TGenerateTest::testKeysOnTheFocusedControl_data() {
    QTest::addColumn<int>("Tabs"); // From the focus at start, on the category list.
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<bool>("Closed");

    const QString None;
    const QString Ruby = QStringLiteral("Ruby");
    // No modifier at all.
    const Qt::KeyboardModifiers Plain;
    // Enter presses the focused button as Space does; on the list it does nothing.
    QTest::newRow("Return on Generate") << 1 << int(Qt::Key_Return) << Plain << Ruby << false;
    QTest::newRow("keypad Enter on Generate")
        << 1 << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << Ruby << false;
    QTest::newRow("Space on Generate") << 1 << int(Qt::Key_Space) << Plain << Ruby << false;
    // Two tabs reach Close, and pressing it hides the window before any name is shown.
    QTest::newRow("Return on Close") << 2 << int(Qt::Key_Return) << Plain << None << true;
    QTest::newRow("Space on Close") << 2 << int(Qt::Key_Space) << Plain << None << true;
    QTest::newRow("Return on the list") << 0 << int(Qt::Key_Return) << Plain << None << false;
    // With Ctrl held, Return must not press Generate.
    QTest::newRow("Ctrl+Return on Generate")
        << 1 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << None << false;
}

void TGenerateTest::testKeysOnTheFocusedControl() {
    QFETCH(int, Tabs);
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(QString, Name);
    QFETCH(bool, Closed);
    WriteNameDatabase({{"Red", "Ruby"}}, NameDatabaseFileName);
    OpenWindow();
    // Index 9 is 'Red', whose only name is Ruby, so a pressed Generate shows Ruby.
    Window->findChild<QComboBox*>(QStringLiteral("DogCategory"))->setCurrentIndex(9);
    QApplication::setActiveWindow(Window.get());
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    // Tabs from the starting focus on the category list: one reaches Generate and two reach Close.
    for (int Tab = 0; Tab < Tabs; ++Tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // The column keeps the key as an int, so it is cast back to Qt::Key here.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Key), Modifiers);

    QCOMPARE(DogLabel->text(), Name);
    // Only the Close rows hide the window.
    QCOMPARE(Window->isVisible(), !Closed);
    QVERIFY(Messages->Shown().empty());
}

// Supplies main: it makes the application object and runs each private slot as a test, with init
// before and cleanup after every run, once per data row.
QTEST_MAIN(TGenerateTest)

#include "Generate_test.moc"
