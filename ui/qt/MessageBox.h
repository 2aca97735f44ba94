#pragma once

#include <QMessageBox>
#include <QSize>

class QString;

/// Shows Text in a modal box with the application title as its caption, one OK button and no
/// icon, centred on the screen, and returns when the box is closed.
void ShowMessage(const QString& Text);

/// The message box: the text and one OK button that carries its caption alone, whatever icons
/// the style puts on dialog buttons. It stands centred on the screen, frame and all: once it has
/// its final size, just before it first appears, and again once the window system has put its
/// frame around it, which some window systems do only after the box appears.
class TMessageBox : public QMessageBox {
public:
    explicit TMessageBox(const QString& Text);

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Centre();

    // The size of the frame that the box was last centred with.
    QSize CentredFrame;
};
