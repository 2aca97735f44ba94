#pragma once

#include <QObject>

/// Makes Enter (Return or the keypad's Enter, without a modifier) press the push button that
/// has the focus, as Space does, though no button is the default. It watches the buttons it is
/// installed on.
class TEnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
