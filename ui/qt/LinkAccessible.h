#pragma once

#include <QAccessibleWidget>

class QLabel;

/// The link as screen readers read it: a link named by the address it shows and opens, which
/// their press opens as a click does.
class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(QLabel* Link);

    QString text(QAccessible::Text Kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& Action) override;
};
