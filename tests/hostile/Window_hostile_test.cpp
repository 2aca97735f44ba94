// The table of hostile name databases through the window: each file stands as tavrilo.db3 in
// the current folder while the window starts, Generate is clicked in every category, and the
// window is closed again.
#include "HostileFiles.h"
#include "UiTestSupport.h"
#include "names/Names.h"
#include "ui/main.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Compared exactly with what the message boxes show, so every character must match, down to the
// capital in the opening text's "Error".
const QString GenerateMessage =
    QStringLiteral("Database error. Can not find data in the database.");
const QString OpenMessage = QStringLiteral("Database Error. Can not open database.");

// Built once and kept, so the data function and every run of the test read the same table, and an
// index names the same case in both.
const std::vector<THostileCase>& Cases() {
    static const std::vector<THostileCase> Table = HostileCases();
    return Table;
}

} // namespace

class THostileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void testGenerateInEveryCategory_data();
    void testGenerateInEveryCategory();
};

void THostileWindowTest::testGenerateInEveryCategory_data() {
    QTest::addColumn<int>("CaseIndex");
    for (std::size_t Index = 0; Index < Cases().size(); ++Index) {
        // The row carries only the index; the test looks the case up again through Cases().
        QTest::newRow(Cases()[Index].Name.c_str()) << static_cast<int>(Index);
    }
}

// The opening message comes only when the table says the opening fails; each 'E' shows the
// Generate message and leaves the label, each '-' leaves the label and shows nothing, each 'N'
// shows the name. Afterwards the folder holds the same bytes.
void THostileWindowTest::testGenerateInEveryCategory() {
    QFETCH(int, CaseIndex);
    const THostileCase& Case = Cases()[static_cast<std::size_t>(CaseIndex)];
    const TWorkFolder Folder;
    const std::filesystem::path FolderPath = Folder.PathOf(QString()).toStdString();
    const std::filesystem::path File = FolderPath / NameDatabaseFileName;
    if (Case.Make) {
        Case.Make(File);
    }
    const auto Before = FolderContents(FolderPath);
    {
        // For OtherBeforeOpen, another program's lock is taken before the window exists. For
        // OtherAfterOpen, it is taken only once the window is shown, so the opening and the clicks
        // meet the lock at different points.
        std::optional<TExclusiveLock> Lock;
        if (Case.Lock == TLockHolder::OtherBeforeOpen) {
            Lock.emplace(File);
        }
        // Created before the window, so a message box shown while the window opens is recorded
        // too.
        const TMessageBoxWatcher Messages;
        auto Window = std::make_unique<TFormMain>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        QCOMPARE(Messages.Texts(), Case.Opens ? QStringList() : QStringList{OpenMessage});
        if (Case.Lock == TLockHolder::OtherAfterOpen) {
            Lock.emplace(File);
        }
        auto* Category = Window->findChild<QComboBox*>(QStringLiteral("DogCategory"));
        auto* Generate = Window->findChild<QPushButton*>(QStringLiteral("ButtonGenerate"));
        auto* DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));
        QVERIFY(Category != nullptr && Generate != nullptr && DogLabel != nullptr);
        for (int Index = 0; Index < Category->count(); ++Index) {
            // The label text and the message count are taken before each click, so only this
            // click's effects are compared.
            const QString Shown = DogLabel->text();
            const auto MessageCount = Messages.Texts().size();
            Category->setCurrentIndex(Index);
            SeedDraws();
            QTest::mouseClick(Generate, Qt::LeftButton);
            const QStringList NewMessages = Messages.Texts().mid(MessageCount);
            // at() throws when the list holds more entries than Picks has letters.
            const char Outcome = Case.Picks.at(static_cast<std::size_t>(Index));
            QCOMPARE(NewMessages, Outcome == 'E' ? QStringList{GenerateMessage} : QStringList());
            if (Outcome != 'N') {
                QCOMPARE(DogLabel->text(), Shown);
            } else if (!Case.Names.empty()) {
                const QString Name = DogLabel->text();
                QVERIFY2(std::any_of(Case.Names.begin(), Case.Names.end(),
                                     [&](const std::string& Expected) {
                                         // The explicit size converts every byte of the expected
                                         // name, so a name holding a zero byte is compared whole.
                                         return QString::fromUtf8(Expected.data(),
                                                                  static_cast<qsizetype>(
                                                                      Expected.size())) == Name;
                                     }),
                         qPrintable(QStringLiteral("Unexpected name: ") + Name.left(100)));
            }
        }
        // The window goes first, then the message watcher and then any lock, all before the folder
        // is compared.
        Window.reset();
    }
    // With a made file, KeepsEveryFile compares the contents from before and after. Without one,
    // the folder must end holding only the database file name paired with empty content.
    if (Case.Make) {
        QVERIFY(KeepsEveryFile(Before, FolderContents(FolderPath)));
    } else {
        const TFolderContents Created = {{NameDatabaseFileName, ""}};
        QVERIFY(FolderContents(FolderPath) == Created);
    }
}

// Supplies main; the moc include after it is needed because Q_OBJECT is declared in this source
// file.
QTEST_MAIN(THostileWindowTest)
#include "Window_hostile_test.moc"
