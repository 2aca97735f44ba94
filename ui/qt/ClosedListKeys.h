#pragma once

#include <QObject>

class QComboBox;

/// Tells whether a closed drop-down list is handling a key that moves its selection there: Up,
/// Down, Page Up, Page Down, Home or End without a modifier. Qt tells screen readers of the
/// entries that the opened list and a typed letter's find choose, not of these. It watches the
/// list it is made for, which must outlive it.
class TClosedListKeys : public QObject {
public:
    explicit TClosedListKeys(QComboBox& Watched);

    Q_DISABLE_COPY_MOVE(TClosedListKeys)

    /// Whether the list's event being handled now is such a key.
    bool Moving() const { return MovingInClosedList; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QComboBox& List;
    bool MovingInClosedList = false;
};
