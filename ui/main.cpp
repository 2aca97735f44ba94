#include "ui/main.h"

#include "db/SqliteDatabase.h"
#include "form/Layout.h"
#include "form/Look.h"
#include "names/Names.h"
#include "ui_main.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QWindow>

std::unique_ptr<TFormMain> FormMain;
std::unique_ptr<TSqliteDatabase> NameDatabase;

namespace {

// A UTF-8 text as a QString.
QString FromUtf8(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The window description gives positions and sizes for a default font DesignTextHeight high.
QRect Scaled(const QRect& Rect, double Factor) {
    return {::Scaled(Rect.x(), Factor), ::Scaled(Rect.y(), Factor), ::Scaled(Rect.width(), Factor),
            ::Scaled(Rect.height(), Factor)};
}

QColor QtColour(const TColour& Colour) {
    return {Colour.Red, Colour.Green, Colour.Blue};
}

// Family at a height of PixelSize pixels, or a sans-serif of that height in its place.
QFont WindowFont(const char* Family, int PixelSize) {
    QFont Font(QString::fromLatin1(Family));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelSize);
    return Font;
}

// The name's font at its black weight, or its stand-in's black face.
QFont NameFont() {
    QFont Font = WindowFont(NameFamily, NamePixelSize);
    Font.setFamilies({QString::fromLatin1(NameFamily), QString::fromLatin1(NameStandInFamily)});
    Font.setWeight(QFont::Black);
    return Font;
}

// The inside of a group box's frame as its style draws it: the rows from the first below the
// frame's top line to the last above its bottom line, and their colour.
struct TFrameInside {
    int Top = 0;
    int Bottom = 0;
    QColor Colour;
};

// Finds the inside of Box's frame in a picture of the box without its children, along a column
// three quarters across, clear of a caption at the left: from the middle of the box's contents,
// which every style places inside the frame, up and down to the first rows of another colour.
// The style's own rectangles do not tell this: Fusion draws the frame from a picture with
// rounded corners and a tinted inside, below the caption, while its SC_GroupBoxFrame is the whole
// box and its SC_GroupBoxContents stops short of the bottom line; and no rectangle gives the
// tint, which the name's background must match.
TFrameInside FrameInside(QGroupBox& Box) {
    QImage Picture(Box.size(), QImage::Format_RGB32);
    Box.render(&Picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRect Contents = Box.contentsRect();
    const int Column = Contents.left() + Contents.width() * 3 / 4;
    const int Middle = Contents.center().y();
    const QRgb Inside = Picture.pixel(Column, Middle);
    int Top = Middle;
    while (Top > 0 && Picture.pixel(Column, Top - 1) == Inside) {
        --Top;
    }
    int Bottom = Middle;
    while (Bottom < Picture.height() - 1 && Picture.pixel(Column, Bottom + 1) == Inside) {
        ++Bottom;
    }
    return {Top, Bottom, QColor(Inside)};
}

// Sets the colour of Role in Control's palette, in every state of the control.
void SetColour(QWidget& Control, QPalette::ColorRole Role, const QColor& Colour) {
    QPalette Palette = Control.palette();
    Palette.setColor(Role, Colour);
    Control.setPalette(Palette);
}

// The application's style, except that an opened drop-down list is a plain list below the
// control: it shows the control's number of visible entries and scrolls for the rest, where
// some styles would show every entry at once.
class TPlainListStyle : public QProxyStyle {
public:
    TPlainListStyle()
        : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* ReturnData) const override {
        if (Hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
    }
};

// The message box: the text and one OK button that carries its caption alone, whatever icons
// the style puts on dialog buttons. It stands centred on the screen, frame and all: once it has
// its final size, just before it first appears, and again once the window system has put its
// frame around it, which some window systems do only after the box appears.
class TMessageBox : public QMessageBox {
public:
    explicit TMessageBox(const QString& Text)
        : QMessageBox(QMessageBox::NoIcon, FromUtf8(ApplicationTitle), Text, QMessageBox::Ok) {
        button(QMessageBox::Ok)->setIcon(QIcon());
    }

protected:
    void showEvent(QShowEvent* Event) override {
        // The box takes its final size here.
        QMessageBox::showEvent(Event);
        Centre();
        // The box's window is on the screen, in its frame, when it is first exposed.
        windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == windowHandle() && Event->type() == QEvent::Expose &&
            frameGeometry().size() != CentredFrame) {
            Centre();
        }
        return QMessageBox::eventFilter(Watched, Event);
    }

private:
    void Centre() {
        QRect Frame = frameGeometry();
        CentredFrame = Frame.size();
        if (const QScreen* Screen = screen()) {
            Frame.moveCenter(Screen->availableGeometry().center());
            move(Frame.topLeft());
        }
    }

    // The size of the frame that the box was last centred with.
    QSize CentredFrame;
};

// The name as screen readers read it: a label (named by its caption, see SetUpAccessibility)
// whose text is the name shown.
class TNameAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TNameAccessible(QLabel* Name)
        : QAccessibleWidget(Name, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(Type);
    }

    // The text: the name shown, and the part of it selected with the mouse; no caret, for the
    // name takes no focus.
    QString text(int Start, int End) const override { return Shown().mid(Start, End - Start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    int selectionCount() const override { return Label().hasSelectedText() ? 1 : 0; }
    void selection(int Index, int* Start, int* End) const override {
        *Start = *End = 0;
        if (Index == 0 && Label().hasSelectedText()) {
            *Start = Label().selectionStart();
            *End = *Start + static_cast<int>(Label().selectedText().size());
        }
    }
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int) override { Label().setSelection(0, 0); }
    void setSelection(int, int Start, int End) override {
        Label().setSelection(Start, End - Start);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int* Start, int* End) const override {
        *Start = *End = Offset;
        return {};
    }

private:
    QLabel& Label() const { return *static_cast<QLabel*>(widget()); }
    QString Shown() const { return Label().text(); }
};

// The link as screen readers read it: a link named by the address it shows and opens, which
// their press opens as a click does.
class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(QLabel* Link)
        : QAccessibleWidget(Link, QAccessible::Link) {}

    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Name || Kind == QAccessible::Value) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(Kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& Action) override {
        if (Action != pressAction()) {
            return;
        }
        // A click, which the window takes from the link's left-button release.
        const QPointF Middle = QRectF(widget()->rect()).center();
        QMouseEvent Release(QEvent::MouseButtonRelease, Middle, widget()->mapToGlobal(Middle),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &Release);
    }
};

// The window's own accessible objects: the window itself as a window, the name and the link.
QAccessibleInterface* WindowAccessible(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TFormMain")) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    }
    auto* Label = qobject_cast<QLabel*>(Object);
    if (ClassName != QLatin1String("QLabel") || Label == nullptr ||
        qobject_cast<TFormMain*>(Label->window()) == nullptr) {
        return nullptr;
    }
    if (Label->objectName() == QLatin1String("DogLabel")) {
        return new TNameAccessible(Label);
    }
    if (Label->objectName() == QLatin1String("LabelLink")) {
        return new TLinkAccessible(Label);
    }
    return nullptr;
}

} // namespace

// Says a text through screen readers at once, wherever the focus is, with nothing that a
// sighted user sees: an object of the window, though none of its children, that becomes showing
// as a notification named by the text. The window's own events do not do it on Qt 6.4 for
// Orca, which speaks a text change only of the focused object (the name never has the focus),
// and the selected entry of a closed list only through a selection interface that Qt 6.4's
// bridge lacks. Orca speaks a notification that becomes showing at once, in its later releases
// too; from Qt 6.8 on, QAccessibleAnnouncementEvent says a text without such an object.
class TAnnouncer : public QObject {
public:
    explicit TAnnouncer(QWidget& Owner)
        : Window(Owner) {
        // Qt's cache owns the interface and frees it when the announcer goes.
        QAccessible::registerAccessibleInterface(new TAnnouncementAccessible(*this));
    }

    Q_DISABLE_COPY_MOVE(TAnnouncer)

    void Say(const QString& Text) {
        Said = Text;
        QAccessibleEvent Event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&Event);
    }

private:
    class TAnnouncementAccessible : public QAccessibleObject {
    public:
        explicit TAnnouncementAccessible(TAnnouncer& Announcer)
            : QAccessibleObject(&Announcer) {}

        QAccessibleInterface* parent() const override {
            return QAccessible::queryAccessibleInterface(&Announcer().Window);
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QString text(QAccessible::Text Kind) const override {
            return Kind == QAccessible::Name ? Announcer().Said : QString();
        }
        QAccessible::Role role() const override { return QAccessible::Notification; }
        QAccessible::State state() const override { return {}; }

    private:
        TAnnouncer& Announcer() const { return *static_cast<TAnnouncer*>(object()); }
    };

    QWidget& Window;
    // The text last said.
    QString Said;
};

void OpenInBrowser(const QString& Address) {
    QDesktopServices::openUrl(QUrl(Address));
}

void ShowMessage(const QString& Text) {
    TMessageBox Box(Text);
    Box.exec();
}

TFormMain::TFormMain(TWebOpener WebOpener, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , Controls(std::make_unique<Ui::TFormMain>())
    , CategoryListStyle(std::make_unique<TPlainListStyle>())
    , OpenWebAddress(std::move(WebOpener))
    , Announcer(std::make_unique<TAnnouncer>(*this)) {
    // The window, the name and the link are the accessible objects of WindowAccessible, which
    // must be there before Qt first asks for them. Installing it again changes nothing.
    QAccessible::installFactory(WindowAccessible);
    // The controls are made with the window's font and colours, and laid out once for them.
    SetUpWindow();
    Controls->setupUi(this);
    // The opened list takes its form from the style when it is first made, so the style comes
    // before anything that makes it.
    Controls->DogCategory->setStyle(CategoryListStyle.get());
    SetUpLabels();
    SetUpAccessibility();
    setWindowTitle(FromUtf8(WindowCaption()));
    QIcon Icon;
    for (const int Size : {16, 32, 48}) {
        Icon.addFile(QStringLiteral(":/icons/tavrilo-%1.png").arg(Size), QSize(Size, Size));
    }
    setWindowIcon(Icon);
    for (const TNameCategory& Category : NameCategories) {
        Controls->DogCategory->addItem(FromUtf8(Category.Label));
    }
    Controls->DogCategory->setCurrentIndex(0);
    Controls->ButtonGenerate->setText(FromUtf8(GenerateButtonText));
    Controls->ButtonClose->setText(FromUtf8(CloseButtonText));
    Controls->LabelLink->setText(FromUtf8(WebAddress()));
    Controls->LabelLink->installEventFilter(this);
    Controls->ButtonGenerate->installEventFilter(this);
    Controls->ButtonClose->installEventFilter(this);
    Controls->DogCategory->installEventFilter(this);
    ScaleToDefaultFont();

    connect(Controls->ButtonGenerate, &QPushButton::clicked, this, &TFormMain::ButtonGenerateClick);
    connect(Controls->ButtonClose, &QPushButton::clicked, this, &TFormMain::ButtonCloseClick);
    connect(Controls->ActionCopyName, &QAction::triggered, this, &TFormMain::ActionCopyNameExecute);
    connect(Controls->DogLabel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Place) { ShowNameMenu(Controls->DogLabel->mapToGlobal(Place)); });
    // From the keyboard, the menu opens below the name's left end.
    for (const QKeySequence& Keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        connect(new QShortcut(Keys, this), &QShortcut::activated, this, [this] {
            ShowNameMenu(Controls->DogLabel->mapToGlobal(QPoint(0, Controls->DogLabel->height())));
        });
    }
    connect(Controls->DogCategory, &QComboBox::currentIndexChanged, this,
            &TFormMain::DogCategoryChange);

    FormCreate();
}

TFormMain::~TFormMain() {
    FormDestroy();
}

void TFormMain::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // The focus is drawn from the start, not only once the keyboard has first moved it; showing
    // a window forgets that the keyboard has moved the focus, so this comes after.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

bool TFormMain::eventFilter(QObject* Watched, QEvent* Event) {
    // The keys that move the selection within the closed category list, whose entries Qt does
    // not tell screen readers of (it does for the opened list and for a typed letter's find).
    if (Watched == Controls->DogCategory) {
        MovingInClosedList = false;
        if (Event->type() == QEvent::KeyPress && !Controls->DogCategory->view()->isVisible()) {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            MovingInClosedList = (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                                 (Key->key() == Qt::Key_Up || Key->key() == Qt::Key_Down ||
                                  Key->key() == Qt::Key_PageUp || Key->key() == Qt::Key_PageDown ||
                                  Key->key() == Qt::Key_Home || Key->key() == Qt::Key_End);
        }
    }
    // Enter presses the focused button, as Space does, though neither button is the default.
    if ((Watched == Controls->ButtonGenerate || Watched == Controls->ButtonClose) &&
        Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) &&
            (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            static_cast<QPushButton*>(Watched)->click();
            return true;
        }
    }
    // A click is a left-button release over the link.
    if (Watched == Controls->LabelLink && Event->type() == QEvent::MouseButtonRelease) {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::LeftButton &&
            Controls->LabelLink->rect().contains(Mouse->position().toPoint())) {
            LabelLinkClick();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TFormMain::SetUpWindow() {
    setFont(WindowFont(DefaultFamily, DefaultPixelSize));
    // The button face as the background, which the controls take over.
    SetColour(*this, QPalette::Window, palette().color(QPalette::Button));
}

void TFormMain::SetUpLabels() {
    Controls->DogLabel->setFont(NameFont());
    SetColour(*Controls->DogLabel, QPalette::WindowText, QtColour(NameColour));
    // Opaque, in the colour of the frame's inside (see PlaceName).
    Controls->DogLabel->setAutoFillBackground(true);
    QFont LinkFont = WindowFont(DefaultFamily, LinkPixelSize);
    LinkFont.setUnderline(true);
    Controls->LabelLink->setFont(LinkFont);
    SetColour(*Controls->LabelLink, QPalette::WindowText, QtColour(LinkColour));
}

void TFormMain::SetUpAccessibility() {
    // The captions label the controls in them for screen readers too: the list, whose selected
    // entry is its accessible name, and the name, whose accessible name is the caption.
    Controls->GroupBox1->setTitle(FromUtf8(NameCaption));
    Controls->GroupBox2->setTitle(FromUtf8(CategoryCaption));
    Controls->DogLabel->setAccessibleName(FromUtf8(NameCaption));
}

void TFormMain::ScaleToDefaultFont() {
    const double Factor = LayoutScale(QFontMetrics(font()).height());
    for (QWidget* Control :
         {static_cast<QWidget*>(Controls->GroupBox1), static_cast<QWidget*>(Controls->DogLabel),
          static_cast<QWidget*>(Controls->GroupBox2), static_cast<QWidget*>(Controls->DogCategory),
          static_cast<QWidget*>(Controls->ButtonGenerate),
          static_cast<QWidget*>(Controls->ButtonClose),
          static_cast<QWidget*>(Controls->LabelLink)}) {
        Control->setGeometry(Scaled(Control->geometry(), Factor));
    }
    // The labels size themselves to their text on one line.
    Controls->DogLabel->adjustSize();
    Controls->LabelLink->adjustSize();
    PlaceName();
    const QSize Client = Scaled(QRect(QPoint(), size()), Factor).size();
    setFixedSize(Client);
    if (const QScreen* Screen = screen()) {
        move(Screen->availableGeometry().center() - rect().center());
    }
}

void TFormMain::PlaceName() {
    // Styles draw the caption on the frame's top line or above it: the name stands in the
    // middle of the frame either way, the middle of its capitals on the middle of the inside.
    const TFrameInside Inside = FrameInside(*Controls->GroupBox1);
    const QFont& Font = Controls->DogLabel->font();
    Controls->DogLabel->move(Controls->DogLabel->x(),
                             NameTop(Inside.Top, Inside.Bottom, QFontMetrics(Font).ascent(),
                                     QFontMetricsF(Font).capHeight()));
    SetColour(*Controls->DogLabel, QPalette::Window, Inside.Colour);
}

void TFormMain::FormCreate() {
    NameDatabase = OpenNameDatabase(*this);
}

void TFormMain::FormDestroy() {
    // Finalizes the connection's statement, then closes it; neither step throws.
    NameDatabase.reset();
}

void TFormMain::ButtonGenerateClick() {
    Handlers.GenerateClick(NameDatabase.get());
}

void TFormMain::ButtonCloseClick() {
    close();
}

void TFormMain::LabelLinkClick() {
    Handlers.LinkClick();
}

void TFormMain::DogCategoryChange() {
    if (MovingInClosedList) {
        Announcer->Say(Controls->DogCategory->currentText());
    }
}

void TFormMain::ActionCopyNameExecute() {
    const QLabel& Name = *Controls->DogLabel;
    QGuiApplication::clipboard()->setText(Name.hasSelectedText() ? Name.selectedText()
                                                                 : Name.text());
}

void TFormMain::ShowNameMenu(const QPoint& Place) {
    QMenu Menu(this);
    Menu.addAction(Controls->ActionCopyName);
    const std::vector<std::string>& Earlier = Handlers.EarlierNames();
    if (!Earlier.empty()) {
        Menu.addSeparator();
    }
    for (std::size_t Position = 0; Position < Earlier.size(); ++Position) {
        Menu.addAction(FromUtf8(MenuEntryText(Earlier[Position])))
            ->setData(QVariant::fromValue(Position));
    }
    const QAction* Chosen = Menu.exec(Place);
    if (Chosen != nullptr && Chosen != Controls->ActionCopyName) {
        Handlers.EarlierNameChoose(Chosen->data().value<std::size_t>());
    }
}

int TFormMain::SelectedCategory() const {
    return Controls->DogCategory->currentIndex();
}

void TFormMain::ShowName(std::string_view Name) {
    // The name is data: shown as plain text, decoded from its UTF-8 bytes.
    Controls->DogLabel->setText(FromUtf8(Name));
    Controls->DogLabel->adjustSize();
    Controls->ActionCopyName->setEnabled(!Controls->DogLabel->text().isEmpty());
    if (!Controls->DogLabel->text().isEmpty()) {
        Announcer->Say(Controls->DogLabel->text());
    }
}

void TFormMain::ShowMessageBox(std::string_view Text) {
    ShowMessage(FromUtf8(Text));
}

void TFormMain::OpenAddress(std::string_view Address) {
    OpenWebAddress(FromUtf8(Address));
}
