#pragma once

#include <QAccessibleWidget>

class QLabel;

/// The name as screen readers read it: a label (named by its caption) whose text is the name
/// shown, and the part of it selected with the mouse; no caret, for the name takes no focus.
class TNameAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TNameAccessible(QLabel* Name);

    void* interface_cast(QAccessible::InterfaceType Type) override;

    QString text(int Start, int End) const override;
    int characterCount() const override;
    int selectionCount() const override;
    void selection(int Index, int* Start, int* End) const override;
    void addSelection(int Start, int End) override;
    void removeSelection(int Index) override;
    void setSelection(int Index, int Start, int End) override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int* Start, int* End) const override;

private:
    QLabel& Label() const;
};
