#pragma once

#include <QProxyStyle>

/// The application's style, except that an opened drop-down list is a plain list below the
/// control: it shows the control's number of visible entries and scrolls for the rest, where
/// some styles would show every entry at once.
class TPlainListStyle : public QProxyStyle {
public:
    TPlainListStyle();

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* ReturnData) const override;
};
