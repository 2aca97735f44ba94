// The window as its description gives it: controls, geometry, captions, fonts, colours, focus.
#include "UiTestSupport.h"
#include "form/Form.h"
#include "form/Layout.h"
#include "form/Look.h"
#include "names/Names.h"
#include "ui/qt/FormMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Converts by the view's length, so views that are not null-terminated come through whole.
QString FromUtf8(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Positions and sizes are given for a default font DesignTextHeight pixels high, and scale
// with its height.
QRect Scaled(const QRect& Design, double Factor) {
    // Each of the four values is scaled separately by the global one-number Scaled.
    return {::Scaled(Design.x(), Factor), ::Scaled(Design.y(), Factor),
            ::Scaled(Design.width(), Factor), ::Scaled(Design.height(), Factor)};
}

// The same conversion as FromUtf8, used here for names and parents taken from the layout table.
QString FromView(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// A control of the window description: its parent's name and its place.
struct TDescribed {
    // Empty for the outermost widget, which is the window.
    QString Parent;
    QRect Place;
};

// The window's own rectangle and each control of the window description File (Qt Designer's
// format), by name: each widget's geometry property, the window's under its class name.
std::map<QString, TDescribed> ReadDescription(const QString& File) {
    // A file that cannot be read stops the whole test run at once.
    QFile Input(File);
    if (!Input.open(QIODevice::ReadOnly)) {
        qFatal("Cannot read %s", qPrintable(File));
    }
    std::map<QString, TDescribed> Controls;
    QXmlStreamReader Reader(&Input);
    // The names of the widgets the reader stands in, outermost first.
    QStringList Widgets;
    // The name of the property being read; it is empty between properties.
    QString Property;
    // The numbers of the current geometry, keyed by element name: x, y, width and height.
    std::map<QString, int> Rect;
    while (!Reader.atEnd()) {
        Reader.readNext();
        const QString Element = Reader.name().toString();
        if (Reader.isStartElement()) {
            if (Element == QLatin1String("widget")) {
                const QString Name = Reader.attributes().value(QLatin1String("name")).toString();
                // operator[] makes the entry on first sight. A repeated widget name shares that
                // one entry, so later parents and places replace earlier ones.
                Controls[Name].Parent = Widgets.isEmpty() ? QString() : Widgets.back();
                Widgets.append(Name);
            } else if (Element == QLatin1String("property")) {
                Property = Reader.attributes().value(QLatin1String("name")).toString();
            } else if (Property == QLatin1String("geometry") && Element != QLatin1String("rect")) {
                Rect[Element] = Reader.readElementText().toInt();
            }
        } else if (Reader.isEndElement()) {
            if (Element == QLatin1String("widget")) {
                Widgets.removeLast();
            } else if (Element == QLatin1String("property")) {
                if (Property == QLatin1String("geometry")) {
                    // At the property's end, the four numbers become the place of the innermost
                    // open widget. A number that was never read counts as 0, because operator[]
                    // makes it.
                    Controls[Widgets.back()].Place = {Rect["x"], Rect["y"], Rect["width"],
                                                      Rect["height"]};
                }
                // Cleared so that children of a later property are not read as geometry.
                Property.clear();
            }
        }
    }
    // Malformed XML also stops the run, naming the file and the reader's error.
    if (Reader.hasError()) {
        qFatal("%s: %s", qPrintable(File), qPrintable(Reader.errorString()));
    }
    return Controls;
}

// The text a control shows as its caption: a group box's title, a button's or label's text,
// otherwise the window title.
QString CaptionOf(const QWidget& Control) {
    if (const auto* Box = qobject_cast<const QGroupBox*>(&Control)) {
        return Box->title();
    }
    if (const auto* Button = qobject_cast<const QPushButton*>(&Control)) {
        return Button->text();
    }
    if (const auto* Label = qobject_cast<const QLabel*>(&Control)) {
        return Label->text();
    }
    return Control.windowTitle();
}

} // namespace

// Qt Test cases comparing a shown TFormMain with the layout table, the window description file and
// the font and colour constants.
class TLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testControlsFollowTheLayoutTable_data();
    void testControlsFollowTheLayoutTable();
    void testDescriptionHoldsTheLayoutTable();
    void testWindowIsAFixedDialogCentredOnTheScreen();
    void testStartState();
    void testOpenedListShowsEightEntriesAndScrolls();
    void testFocusStartsOnTheCategoryListAndTabsThroughTheButtons();
    void testFocusIsDrawnFromTheStart();
    void testCaptionsFitTheirControls();
    void testNameStandsInTheMiddleOfTheFrame();
    void testNameBackgroundIsTheColourInsideTheFrame_data();
    void testNameBackgroundIsTheColourInsideTheFrame();
    void testNameIsInABlackFace();

private:
    // The layout's scale for the window's font, taken from that font's pixel height.
    double Factor() const;
    // Shows Name in the name label as a Generate click does; returns the picture of GroupBox1.
    QImage ShowName(const QString& Name);

    std::optional<TWorkFolder> Folder;
    std::unique_ptr<TFormMain> Window;
};

// Each test gets a fresh work folder and a newly shown window. No test here writes a name
// database, so the window always starts without names.
void TLayoutTest::init() {
    Folder.emplace();
    Window = std::make_unique<TFormMain>();
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
}

void TLayoutTest::cleanup() {
    Window.reset();
    Folder.reset();
}

double TLayoutTest::Factor() const {
    return LayoutScale(QFontMetrics(Window->font()).height());
}

// One row per control of MainWindowLayout, tagged with its name. Each row joins the table's design
// place with the expected caption, font and colour for that control.
void TLayoutTest::testControlsFollowTheLayoutTable_data() {
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Design");
    QTest::addColumn<bool>("SizedToText");
    QTest::addColumn<bool>("CentredInFrame"); // Its top centres it in its parent's frame.
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QString>("Family");
    QTest::addColumn<int>("PixelSize");
    QTest::addColumn<bool>("Heavy");
    QTest::addColumn<bool>("Underline");
    QTest::addColumn<QColor>("Colour"); // Invalid: the system's window-text colour.

    // Each control's settings; its place comes from the window's layout.
    struct TSettings {
        QString Caption;
        QString Family;
        int PixelSize;
        bool Heavy;
        bool Underline;
        QColor Colour;
    };
    const QString Sans = QString::fromLatin1(DefaultFamily);
    const int Small = DefaultPixelSize;
    const QColor Red(NameColour.Red, NameColour.Green, NameColour.Blue);
    const QColor Blue(LinkColour.Red, LinkColour.Green, LinkColour.Blue);
    // Settings.at below throws for a table control missing here, so each table entry needs its
    // settings.
    const std::map<std::string_view, TSettings> Settings{
        {"GroupBox1", {FromUtf8(NameCaption), Sans, Small, false, false, {}}},
        {"DogLabel", {{}, QString::fromLatin1(NameFamily), NamePixelSize, true, false, Red}},
        {"GroupBox2", {FromUtf8(CategoryCaption), Sans, Small, false, false, {}}},
        {"DogCategory", {{}, Sans, Small, false, false, {}}},
        {"ButtonGenerate", {FromUtf8(GenerateButtonText), Sans, Small, false, false, {}}},
        {"ButtonClose", {FromUtf8(CloseButtonText), Sans, Small, false, false, {}}},
        {"LabelLink", {TAVRILO_WEB_ADDRESS, Sans, LinkPixelSize, false, true, Blue}},
    };
    for (const TDesignControl& Control : MainWindowLayout) {
        const TSettings& Its = Settings.at(Control.Name);
        // The table calls the window FormMain, but the widget's object name is TFormMain.
        const QString Parent =
            Control.Parent == "FormMain" ? QStringLiteral("TFormMain") : FromView(Control.Parent);
        QTest::newRow(std::string(Control.Name).c_str())
            << Parent
            << QRect(Control.Place.X, Control.Place.Y, Control.Place.Width, Control.Place.Height)
            << Control.SizedToText << (Control.Name == "DogLabel") << Its.Caption << Its.Family
            << Its.PixelSize << Its.Heavy << Its.Underline << Its.Colour;
    }
}

void TLayoutTest::testControlsFollowTheLayoutTable() {
    QFETCH(QString, Parent);
    QFETCH(QRect, Design);
    QFETCH(bool, SizedToText);
    QFETCH(bool, CentredInFrame);
    QFETCH(QString, Caption);
    QFETCH(QString, Family);
    QFETCH(int, PixelSize);
    QFETCH(bool, Heavy);
    QFETCH(bool, Underline);
    QFETCH(QColor, Colour);

    // The row's data tag is the control's object name, which is how the widget is found.
    const auto* Control = Window->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(Control != nullptr);
    QCOMPARE(Control->parentWidget()->objectName(), Parent);
    // The design rectangle scaled to the window's font, the same way the window scales it.
    const QRect Expected = Scaled(Design, Factor());
    QCOMPARE(Control->x(), Expected.x());
    // The name label's y comes from centring and not from the table, so only its x is checked.
    if (!CentredInFrame) {
        QCOMPARE(Control->y(), Expected.y());
    }
    // Controls sized to their text must match their size hint; the others match the scaled table
    // size.
    QCOMPARE(Control->size(), SizedToText ? Control->sizeHint() : Expected.size());
    QCOMPARE(CaptionOf(*Control), Caption);

    // The font asked for; where its family is missing, a stand-in of the same pixel size.
    const QFont Font = Control->font();
    QCOMPARE(Font.family(), Family);
    QCOMPARE(Font.pixelSize(), PixelSize);
    QCOMPARE(Font.underline(), Underline);
    const QFontInfo Shown(Font);
    QCOMPARE(Shown.pixelSize(), PixelSize);
    QVERIFY(!Shown.fixedPitch());
    if (Heavy) {
        // The heaviest weight the shown family has.
        int Heaviest = 0;
        for (const QString& Style : QFontDatabase::styles(Shown.family())) {
            Heaviest = qMax(Heaviest, QFontDatabase::weight(Shown.family(), Style));
        }
        QVERIFY2(Shown.weight() >= Heaviest, qPrintable(Shown.family()));
    }
    const QColor Text =
        Colour.isValid() ? Colour : QApplication::palette().color(QPalette::WindowText);
    // The control's own window-text colour must be the expected one.
    QCOMPARE(Control->palette().color(QPalette::WindowText), Text);
}

void TLayoutTest::testDescriptionHoldsTheLayoutTable() {
    // The window description as it stands, before the window scales it to its font.
    const std::map<QString, TDescribed> Description =
        ReadDescription(QStringLiteral(TAVRILO_WINDOW_DESCRIPTION));

    // The window's own entry is filed under its class name and holds the design client rectangle.
    QCOMPARE(
        Description.at(QStringLiteral("TFormMain")).Place,
        QRect(FormMainClient.X, FormMainClient.Y, FormMainClient.Width, FormMainClient.Height));
    for (const TDesignControl& Control : MainWindowLayout) {
        const QString Name = FromView(Control.Name);
        const auto Described = Description.find(Name);
        QVERIFY2(Described != Description.end(), qPrintable(Name));
        // Parents follow the same FormMain-to-TFormMain naming as the table test.
        QCOMPARE(Described->second.Parent, Control.Parent == "FormMain"
                                               ? QStringLiteral("TFormMain")
                                               : FromView(Control.Parent));
        QCOMPARE(Described->second.Place, QRect(Control.Place.X, Control.Place.Y,
                                                Control.Place.Width, Control.Place.Height));
    }
    // No control beyond the table's.
    QCOMPARE(Description.size(), MainWindowLayout.size() + 1);
}

void TLayoutTest::testWindowIsAFixedDialogCentredOnTheScreen() {
    QCOMPARE(Window->windowTitle(), QStringLiteral("Tavrilo - " TAVRILO_WEB_ADDRESS));
    // Only the size matters here, so the rectangle starts at the origin.
    const QSize Client =
        Scaled(QRect(0, 0, FormMainClient.Width, FormMainClient.Height), Factor()).size();
    QCOMPARE(Window->size(), Client);
    // Minimum and maximum equal to the size keep the window from being resized.
    QCOMPARE(Window->minimumSize(), Client);
    QCOMPARE(Window->maximumSize(), Client);

    const Qt::WindowFlags Flags = Window->windowFlags();
    // Close only, with no minimize or maximize button.
    QVERIFY(Flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!Flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!Flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Centred before the frame is known: off by no more than the frame's width.
    const QPoint Offset =
        Window->geometry().center() - Window->screen()->availableGeometry().center();
    // The extra width and height the frame adds around the client area, used as the tolerance.
    const QSize Frame = Window->frameGeometry().size() - Window->size();
    QVERIFY2(qAbs(Offset.x()) <= Frame.width() && qAbs(Offset.y()) <= Frame.height(),
             qPrintable(QStringLiteral("%1, %2").arg(Offset.x()).arg(Offset.y())));

    // The button face behind the window.
    const QColor ButtonFace = QApplication::palette().color(QPalette::Button);
    // The window is filled with the palette's button colour.
    QCOMPARE(Window->palette().color(Window->backgroundRole()), ButtonFace);

    const QList<QSize> IconSizes = Window->windowIcon().availableSizes();
    // Exactly three icon sizes, in this order.
    QCOMPARE(IconSizes, (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    SavePicture(*Window, QStringLiteral("window-at-start.png"));
}

void TLayoutTest::testStartState() {
    const auto* DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));
    QCOMPARE(DogLabel->text(), QString());

    const auto* DogCategory = Window->findChild<QComboBox*>(QStringLiteral("DogCategory"));
    QVERIFY(!DogCategory->isEditable());
    // The list has as many entries as NameCategories, with matching labels in the same order.
    QCOMPARE(DogCategory->count(), static_cast<int>(NameCategories.size()));
    for (int Index = 0; Index < DogCategory->count(); ++Index) {
        const std::string_view Label = NameCategories[static_cast<std::size_t>(Index)].Label;
        QCOMPARE(DogCategory->itemText(Index).toStdString(), std::string(Label));
    }
    // The first entry starts selected.
    QCOMPARE(DogCategory->currentIndex(), 0);
    QCOMPARE(DogCategory->currentText(), QStringLiteral("-- Any --"));

    // No button is default or auto-default, so Return presses a button only when that button has
    // the focus.
    for (const QPushButton* Button : Window->findChildren<QPushButton*>()) {
        QVERIFY(!Button->isDefault());
        QVERIFY(!Button->autoDefault());
    }
}

void TLayoutTest::testOpenedListShowsEightEntriesAndScrolls() {
    auto* DogCategory = Window->findChild<QComboBox*>(QStringLiteral("DogCategory"));
    // The limit on visible rows comes from the shared constant.
    QCOMPARE(DogCategory->maxVisibleItems(), CategoryVisibleItems);
    DogCategory->showPopup();
    const QAbstractItemView* List = DogCategory->view();
    QVERIFY(QTest::qWaitForWindowExposed(List->window()));

    // Each row is the design item height scaled to the font.
    QCOMPARE(List->sizeHintForRow(0), ::Scaled(CategoryItemHeight, Factor()));
    // Whole rows that fit: with a viewport v pixels high and rows h high, v / h must equal
    // CategoryVisibleItems.
    QCOMPARE(List->viewport()->height() / List->sizeHintForRow(0), CategoryVisibleItems);
    // More entries than rows fit, so the list scrolls.
    QVERIFY(List->verticalScrollBar()->maximum() > 0);
    DogCategory->hidePopup();
}

QImage TLayoutTest::ShowName(const QString& Name) {
    auto* DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));
    // Sets the text directly, with no database.
    DogLabel->setText(Name);
    // adjustSize gives the label the size of its new text.
    DogLabel->adjustSize();
    // grab paints the group box and its children into an image.
    return Window->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->grab().toImage();
}

void TLayoutTest::testFocusStartsOnTheCategoryListAndTabsThroughTheButtons() {
    QApplication::setActiveWindow(Window.get());
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    // Four stops, since three tabs from the start come back to the list.
    const QStringList Expected{"DogCategory", "ButtonGenerate", "ButtonClose", "DogCategory"};

    // The first entry is where the focus starts, before any key is pressed.
    QStringList Visited{QApplication::focusWidget()->objectName()};
    for (int Press = 1; Press < Expected.size(); ++Press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Visited.append(QApplication::focusWidget()->objectName());
    }

    QCOMPARE(Visited, Expected);
}

void TLayoutTest::testFocusIsDrawnFromTheStart() {
    QApplication::setActiveWindow(Window.get());
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    auto* DogCategory = Window->findChild<QComboBox*>(QStringLiteral("DogCategory"));
    QCOMPARE(QApplication::focusWidget(), DogCategory);
    // The list's look before any key has been pressed.
    const QImage AtStart = DogCategory->grab().toImage();

    // Once round the tab order: the list shows the focus as the keyboard leaves it there.
    for (int Press = 0; Press < 3; ++Press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), DogCategory);
    const QImage AfterTabs = DogCategory->grab().toImage();
    // With the focus gone, the list must look different, which shows that a focus mark was drawn.
    DogCategory->clearFocus();
    const QImage WithoutFocus = DogCategory->grab().toImage();

    QVERIFY(AfterTabs != WithoutFocus);
    // The picture at start matches the one after the tabs, so the mark shows from the first
    // moment.
    QVERIFY(AtStart == AfterTabs);
}

void TLayoutTest::testCaptionsFitTheirControls() {
    // A stand-in font may be wider or taller than the one asked for: no caption is cut.
    for (const QWidget* Control : Window->findChildren<QWidget*>()) {
        const QString Caption = CaptionOf(*Control);
        // Controls without a caption, and all labels, are left out of this check.
        if (Caption.isEmpty() || qobject_cast<const QLabel*>(Control) != nullptr) {
            continue;
        }
        const QFontMetrics Metrics(Control->font());
        // The caption must be strictly narrower and lower than its control.
        QVERIFY2(Metrics.horizontalAdvance(Caption) < Control->width() &&
                     Metrics.height() < Control->height(),
                 qPrintable(Control->objectName()));
    }
    const auto* GroupBox2 = Window->findChild<QGroupBox*>(QStringLiteral("GroupBox2"));
    const auto* DogCategory = Window->findChild<QComboBox*>(QStringLiteral("DogCategory"));
    // The list must lie within its group box's content area, clear of the frame and the title.
    QVERIFY(GroupBox2->contentsRect().contains(DogCategory->geometry()));
}

void TLayoutTest::testNameStandsInTheMiddleOfTheFrame() {
    // Capitals with flat tops and feet: their ink spans the height of the capitals.
    const QImage Picture = ShowName(QStringLiteral("HILL"));
    const auto* DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));
    SavePicture(*Window, QStringLiteral("window-capitals.png"));

    // The rows of the red ink, at half cover or more.
    int InkTop = -1;
    int InkBottom = -1;
    for (int Row = 0; Row < Picture.height(); ++Row) {
        // Only columns within the label are scanned, and the first red pixel in a row marks that
        // row as inked.
        for (int Column = DogLabel->x(); Column <= DogLabel->geometry().right(); ++Column) {
            const QColor Pixel = Picture.pixelColor(Column, Row);
            // Red exceeding green by more than 128 counts as ink. For example (200, 40, 40)
            // counts, while a blended edge at (180, 120, 120) does not.
            if (Pixel.red() - Pixel.green() > 128) {
                InkTop = InkTop < 0 ? Row : InkTop;
                InkBottom = Row;
                break;
            }
        }
    }
    // At least one row of ink must have been found.
    QVERIFY(InkTop >= 0);
    // The frame's lines in a column right of the name: the nearest rows above and below the
    // ink's middle in another colour than the inside.
    const int Column = Picture.width() - 20;
    // The chosen column must lie right of the name, where no ink is.
    QVERIFY(Column > DogLabel->geometry().right());
    // Ink on rows 10 to 29, for example, gives a middle row of 19.
    const int InkMiddle = (InkTop + InkBottom) / 2;
    const QColor Inside = Picture.pixelColor(Column, InkMiddle);
    int Top = InkMiddle;
    // Walks up while the colour matches the inside; the first different row above is the frame's
    // top line.
    while (Top > 0 && Picture.pixelColor(Column, Top - 1) == Inside) {
        --Top;
    }
    int Bottom = InkMiddle;
    // Walks down in the same way to the frame's bottom line.
    while (Bottom < Picture.height() - 1 && Picture.pixelColor(Column, Bottom + 1) == Inside) {
        ++Bottom;
    }

    // The same room above and below the capitals, within a pixel.
    const int Above = InkTop - Top;
    const int Below = Bottom - InkBottom;
    QVERIFY2(
        qAbs(Above - Below) <= 1,
        qPrintable(QStringLiteral("%1 px above the capitals, %2 below").arg(Above).arg(Below)));
    // Both walks stopped at a frame line rather than at the picture's edge.
    QVERIFY(Top > 0 && Bottom < Picture.height() - 1);
}

void TLayoutTest::testNameBackgroundIsTheColourInsideTheFrame_data() {
    QTest::addColumn<QString>("Name");
    // An empty label must fill its background as well.
    QTest::newRow("empty") << QString();
    QTest::newRow("a name") << QStringLiteral("Ruby");
}

void TLayoutTest::testNameBackgroundIsTheColourInsideTheFrame() {
    QFETCH(QString, Name);
    const QImage Picture = ShowName(Name);
    const auto* DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));

    // The label's top left corner, above the ink, against the inside beside the label.
    const QColor Background = Picture.pixelColor(DogLabel->pos());
    // Eight pixels right of the label and level with its top, still inside the frame.
    const QColor Inside = Picture.pixelColor(DogLabel->geometry().right() + 8, DogLabel->y());
    QCOMPARE(Background, Inside);
    // The label's own background colour is that same inside colour.
    QCOMPARE(DogLabel->palette().color(DogLabel->backgroundRole()), Inside);
    // autoFillBackground makes the label paint that colour itself.
    QVERIFY(DogLabel->autoFillBackground());
}

void TLayoutTest::testNameIsInABlackFace() {
    const auto* DogLabel = Window->findChild<QLabel*>(QStringLiteral("DogLabel"));
    const QFontInfo Shown(DogLabel->font());
    // The weight of the face itself: a lighter face drawn bolder would give the weight asked for.
    const int Weight = QFontDatabase::weight(Shown.family(), Shown.styleName());
    // QFont::Black is the heaviest named weight.
    QVERIFY2(Weight == QFont::Black, qPrintable(QStringLiteral("%1 %2 at weight %3")
                                                    .arg(Shown.family(), Shown.styleName())
                                                    .arg(Weight)));
    // A monospace face would fail here too.
    QVERIFY(!Shown.fixedPitch());
}

// Supplies main for this test class, running each slot between init and cleanup, once per data
// row.
QTEST_MAIN(TLayoutTest)

#include "Layout_test.moc"
