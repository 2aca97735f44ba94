#pragma once

#include <QLabel>

/// The label that shows the name: a plain QLabel, of its own class so that the window's
/// accessible objects tell it from the other labels by its type.
class TNameLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};
