/*
 * Emits clicked for a left release inside the label; every other release goes to QLabel.
 */
#include "ui/qt/LinkLabel.h"

#include <QMouseEvent>

void TLinkLabel::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) {
        Event->accept();
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(Event);
}
