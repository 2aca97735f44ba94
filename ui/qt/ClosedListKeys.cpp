/*
 * Watches one combo box as an event filter and records whether the key press now being handled is
 * a plain navigation key while its list is closed, so that a handler of the change that the key
 * causes can ask Moving().
 */
#include "ui/qt/ClosedListKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

TClosedListKeys::TClosedListKeys(QComboBox& Watched)
    : List(Watched) {
    List.installEventFilter(this);
}

bool TClosedListKeys::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &List) {
        // Cleared on each of the list's events, so a later change made by the mouse or a typed
        // letter reads false.
        MovingInClosedList = false;
        if (Event->type() == QEvent::KeyPress && !List.view()->isVisible()) {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            MovingInClosedList = (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                                 (Key->key() == Qt::Key_Up || Key->key() == Qt::Key_Down ||
                                  Key->key() == Qt::Key_PageUp || Key->key() == Qt::Key_PageDown ||
                                  Key->key() == Qt::Key_Home || Key->key() == Qt::Key_End);
        }
    }
    return QObject::eventFilter(Watched, Event);
}
