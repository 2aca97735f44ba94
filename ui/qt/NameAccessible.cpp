/*
 * Exposes the name label's text and its mouse selection to screen readers through a text
 * interface, reading and setting both on the QLabel; caret, geometry and attribute queries get
 * empty answers.
 */
#include "ui/qt/NameAccessible.h"

#include <QLabel>

TNameAccessible::TNameAccessible(QLabel* Name)
    : QAccessibleWidget(Name, QAccessible::StaticText) {}

void* TNameAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(Type);
}

QString TNameAccessible::text(int Start, int End) const {
    // mid takes a length, so Start 2 and End 5 give the three characters from index 2.
    return Label().text().mid(Start, End - Start);
}

int TNameAccessible::characterCount() const {
    return static_cast<int>(Label().text().size());
}

int TNameAccessible::selectionCount() const {
    return Label().hasSelectedText() ? 1 : 0;
}

void TNameAccessible::selection(int Index, int* Start, int* End) const {
    *Start = *End = 0;
    // Only index 0 exists; End is one past the selection, so a selection of 3 characters starting
    // at 1 gives 1 to 4.
    if (Index == 0 && Label().hasSelectedText()) {
        *Start = Label().selectionStart();
        *End = *Start + static_cast<int>(Label().selectedText().size());
    }
}

void TNameAccessible::addSelection(int Start, int End) {
    setSelection(0, Start, End);
}

void TNameAccessible::removeSelection(int) {
    Label().setSelection(0, 0);
}

void TNameAccessible::setSelection(int, int Start, int End) {
    Label().setSelection(Start, End - Start);
}

QString TNameAccessible::attributes(int Offset, int* Start, int* End) const {
    *Start = *End = Offset;
    return {};
}

QLabel& TNameAccessible::Label() const {
    return *static_cast<QLabel*>(widget());
}
