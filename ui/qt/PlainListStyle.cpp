/*
 * Wraps the current application style by its name and switches off its combo-box popup hint.
 */
#include "ui/qt/PlainListStyle.h"

#include <QApplication>

TPlainListStyle::TPlainListStyle()
    : QProxyStyle(QApplication::style()->name()) {}

int TPlainListStyle::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                               QStyleHintReturn* ReturnData) const {
    // Only this hint differs; every other one goes to the wrapped style.
    if (Hint == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
}
