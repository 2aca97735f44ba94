#pragma once

#include "support/TempFolder.h"

#include <QDir>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

/// A fresh temporary folder made the current directory for the object's life, which is where
/// the window looks for its name database. The previous current directory comes back after.
class TWorkFolder {
public:
    /// The path of File inside the folder.
    QString PathOf(const QString& File) const { return QDir(Temp.Path()).filePath(File); }

private:
    const TTempFolder Temp;
    const TCurrentFolder Current{Temp.Path()};
};

/// What one message box showed.
struct TShownMessage {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type ButtonCount = 0;
    /// Whether a main window was already on the screen when the box came up.
    bool MainWindowShown = false;
};

/// Watches for modal message boxes while it lives: records each one and closes it by clicking
/// its first button, so that code which shows a box runs on as after a click on OK.
class TMessageBoxWatcher : public QObject {
    Q_OBJECT

public:
    TMessageBoxWatcher();

    const std::vector<TShownMessage>& Shown() const { return Messages; }

    /// The texts of the boxes shown so far, in order.
    QStringList Texts() const;

private:
    void Check();

    QTimer Timer;
    std::vector<TShownMessage> Messages;
};

/// Saves Window's picture as File in the test's build folder, for review.
void SavePicture(QWidget& Window, const QString& File);
