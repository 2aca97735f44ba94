#include "ui/main.h"

#include "db/SqliteDatabase.h"
#include "form/Layout.h"
#include "names/Names.h"
#include "ui_main.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>

#ifdef Q_OS_WIN
// shellapi.h needs the declarations of windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#else
#include <QDesktopServices>
#include <QUrl>
#endif

std::unique_ptr<TFormMain> FormMain;
std::unique_ptr<TSqliteDatabase> NameDatabase;

namespace {

// A UTF-8 text as a QString.
QString FromUtf8(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The window's families: where one is not installed, the closest sans-serif stands in.
constexpr const char* DefaultFamily = "MS Sans Serif";
constexpr const char* NameFamily = "Arial Black";

// The window description gives positions and sizes for a default font DesignTextHeight high.
QRect Scaled(const QRect& Rect, double Factor) {
    return {::Scaled(Rect.x(), Factor), ::Scaled(Rect.y(), Factor), ::Scaled(Rect.width(), Factor),
            ::Scaled(Rect.height(), Factor)};
}

// Family at a height of PixelSize pixels, or a sans-serif of that height in its place.
QFont WindowFont(const char* Family, int PixelSize) {
    QFont Font(QString::fromLatin1(Family));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelSize);
    return Font;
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

} // namespace

void OpenInBrowser(const QWidget& Owner, const QString& Address) {
#ifdef Q_OS_WIN
    ShellExecuteA(reinterpret_cast<HWND>(Owner.window()->winId()), "open",
                  Address.toLocal8Bit().constData(), nullptr, nullptr, SW_SHOWNORMAL);
#else
    Q_UNUSED(Owner);
    QDesktopServices::openUrl(QUrl(Address));
#endif
}

void ShowMessage(const QString& Text) {
    // Without a parent, the box centres itself on the screen.
    QMessageBox Box(QMessageBox::NoIcon, FromUtf8(ApplicationTitle), Text, QMessageBox::Ok);
    Box.exec();
}

TFormMain::TFormMain(TWebOpener WebOpener, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , TFormHandlers(NameDatabase)
    , Controls(std::make_unique<Ui::TFormMain>())
    , CategoryListStyle(std::make_unique<TPlainListStyle>())
    , OpenWebAddress(std::move(WebOpener)) {
    // The controls are made with the window's font and colours, and laid out once for them.
    SetUpWindow();
    Controls->setupUi(this);
    // The opened list takes its form from the style when it is first made, so the style comes
    // before anything that makes it.
    Controls->DogCategory->setStyle(CategoryListStyle.get());
    SetUpLabels();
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
    Controls->LabelLink->setText(FromUtf8(WebAddress()));
    Controls->LabelLink->installEventFilter(this);
    ScaleToDefaultFont();

    connect(Controls->ButtonGenerate, &QPushButton::clicked, this,
            [this] { ButtonGenerateClick(); });
    connect(Controls->ButtonClose, &QPushButton::clicked, this, &TFormMain::ButtonCloseClick);

    FormCreate();
}

TFormMain::~TFormMain() {
    FormDestroy();
}

bool TFormMain::eventFilter(QObject* Watched, QEvent* Event) {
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
    setFont(WindowFont(DefaultFamily, 11));
    // The button face as the background, which the controls take over.
    SetColour(*this, QPalette::Window, palette().color(QPalette::Button));
}

void TFormMain::SetUpLabels() {
    QFont NameFont = WindowFont(NameFamily, 20);
    NameFont.setWeight(QFont::Black);
    Controls->DogLabel->setFont(NameFont);
    SetColour(*Controls->DogLabel, QPalette::WindowText, Qt::red);
    // Opaque: the name stands on the window's button face.
    Controls->DogLabel->setAutoFillBackground(true);
    QFont LinkFont = WindowFont(DefaultFamily, 13);
    LinkFont.setUnderline(true);
    Controls->LabelLink->setFont(LinkFont);
    SetColour(*Controls->LabelLink, QPalette::WindowText, Qt::blue);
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
    const QSize Client = Scaled(QRect(QPoint(), size()), Factor).size();
    setFixedSize(Client);
    if (const QScreen* Screen = screen()) {
        move(Screen->availableGeometry().center() - rect().center());
    }
}

void TFormMain::ButtonCloseClick() {
    close();
}

int TFormMain::SelectedCategory() const {
    return Controls->DogCategory->currentIndex();
}

void TFormMain::ShowName(std::string_view Name) {
    // The name is data: shown as plain text, decoded from its UTF-8 bytes.
    Controls->DogLabel->setText(FromUtf8(Name));
    Controls->DogLabel->adjustSize();
}

void TFormMain::ShowMessageBox(std::string_view Text) {
    ShowMessage(FromUtf8(Text));
}

void TFormMain::OpenAddress(std::string_view Address) {
    OpenWebAddress(*this, FromUtf8(Address));
}
