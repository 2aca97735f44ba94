#pragma once

#include <QLabel>

/// The label that shows the web address and is clicked to open it: a click is a left-button
/// release over the label.
class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
};
