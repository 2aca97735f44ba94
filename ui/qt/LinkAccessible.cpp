/*
 * Gives screen readers the link label's text as both its name and its value, and a single press
 * action, which it performs by sending the label a synthetic left-button release at its centre.
 */
#include "ui/qt/LinkAccessible.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

TLinkAccessible::TLinkAccessible(QLabel* Link)
    : QAccessibleWidget(Link, QAccessible::Link) {}

QString TLinkAccessible::text(QAccessible::Text Kind) const {
    if (Kind == QAccessible::Name || Kind == QAccessible::Value) {
        return static_cast<QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(Kind);
}

QStringList TLinkAccessible::actionNames() const {
    return {pressAction()};
}

void TLinkAccessible::doAction(const QString& Action) {
    // Any other action name does nothing.
    if (Action != pressAction()) {
        return;
    }
    // A click, which the link takes from its left-button release.
    const QPointF Middle = QRectF(widget()->rect()).center();
    QMouseEvent Release(QEvent::MouseButtonRelease, Middle, widget()->mapToGlobal(Middle),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &Release);
}
