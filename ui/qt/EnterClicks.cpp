/*
 * Turns a plain Enter press on any watched push button into a click of that button.
 */
#include "ui/qt/EnterClicks.h"

#include <QKeyEvent>
#include <QPushButton>

bool TEnterClicks::eventFilter(QObject* Watched, QEvent* Event) {
    auto* Button = qobject_cast<QPushButton*>(Watched);
    if (Button != nullptr && Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) &&
            (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Button->click();
            // Consumed, so the button's own key handling never sees it.
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}
