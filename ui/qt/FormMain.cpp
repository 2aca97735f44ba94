#include "ui/qt/FormMain.h"

#include "db/SqliteDatabase.h"
#include "form/Layout.h"
#include "form/Look.h"
#include "names/Names.h"
#include "ui/qt/Announcer.h"
#include "ui/qt/ClosedListKeys.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/GroupBoxFrame.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/PlainListStyle.h"
#include "ui/qt/Utf8.h"
#include "ui/qt/WindowAccessible.h"
#include "ui_FormMain.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

std::unique_ptr<TFormMain> FormMain;
std::unique_ptr<TSqliteDatabase> NameDatabase;

namespace {

// The window description gives positions and sizes for a default font DesignTextHeight high.
QRect Scaled(const QRect& Rect, double Factor) {
    return {::Scaled(Rect.x(), Factor), ::Scaled(Rect.y(), Factor), ::Scaled(Rect.width(), Factor),
            ::Scaled(Rect.height(), Factor)};
}

QColor QtColour(const TColour& Colour) {
    return {Colour.Red, Colour.Green, Colour.Blue};
}

// Sets the colour of Role in Control's palette, in every state of the control.
void SetColour(QWidget& Control, QPalette::ColorRole Role, const QColor& Colour) {
    QPalette Palette = Control.palette();
    Palette.setColor(Role, Colour);
    Control.setPalette(Palette);
}

} // namespace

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
    Controls->ButtonGenerate->installEventFilter(&EnterClicks);
    Controls->ButtonClose->installEventFilter(&EnterClicks);
    ClosedListKeys = std::make_unique<TClosedListKeys>(*Controls->DogCategory);
    ScaleToDefaultFont();

    connect(Controls->ButtonGenerate, &QPushButton::clicked, this, &TFormMain::ButtonGenerateClick);
    connect(Controls->ButtonClose, &QPushButton::clicked, this, &TFormMain::ButtonCloseClick);
    connect(Controls->LabelLink, &TLinkLabel::clicked, this, &TFormMain::LabelLinkClick);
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
    if (ClosedListKeys->Moving()) {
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
