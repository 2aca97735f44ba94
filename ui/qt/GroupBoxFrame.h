#pragma once

#include <QColor>

class QGroupBox;

/// The inside of a group box's frame as its style draws it: the rows from the first below the
/// frame's top line to the last above its bottom line, and their colour.
struct TFrameInside {
    int Top = 0;
    int Bottom = 0;
    QColor Colour;
};

/// Finds the inside of Box's frame in a picture of the box without its children, along a column
/// three quarters across, clear of a caption at the left: from the middle of the box's contents,
/// which every style places inside the frame, up and down to the first rows of another colour.
/// The style's own rectangles do not tell this: Fusion draws the frame from a picture with
/// rounded corners and a tinted inside, below the caption, while its SC_GroupBoxFrame is the
/// whole box and its SC_GroupBoxContents stops short of the bottom line; and no rectangle gives
/// the tint, which the name's background must match.
TFrameInside FrameInside(QGroupBox& Box);
