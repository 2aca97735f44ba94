/*
 * Renders the group box and scans one pixel column outward from the middle of its contents to find
 * the frame's inside.
 */
#include "ui/qt/GroupBoxFrame.h"

#include <QGroupBox>
#include <QImage>

TFrameInside FrameInside(QGroupBox& Box) {
    QImage Picture(Box.size(), QImage::Format_RGB32);
    Box.render(&Picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRect Contents = Box.contentsRect();
    const int Column = Contents.left() + Contents.width() * 3 / 4;
    const int Middle = Contents.center().y();
    const QRgb Inside = Picture.pixel(Column, Middle);
    int Top = Middle;
    // Stops at row 0 or before the first pixel unlike the middle one, so Top is the highest row
    // that matches.
    while (Top > 0 && Picture.pixel(Column, Top - 1) == Inside) {
        --Top;
    }
    int Bottom = Middle;
    while (Bottom < Picture.height() - 1 && Picture.pixel(Column, Bottom + 1) == Inside) {
        ++Bottom;
    }
    return {Top, Bottom, QColor(Inside)};
}
