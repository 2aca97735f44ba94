#pragma once

/// The text height, in pixels, of the main window's default font at 96 dots per inch. The
/// window's positions and sizes are given for a default font of this height.
inline constexpr int DesignTextHeight = 13;

/// The factor by which the window's positions and sizes scale when its default font is
/// TextHeight pixels high.
constexpr double LayoutScale(int TextHeight) {
    return TextHeight / static_cast<double>(DesignTextHeight);
}

/// A position or size of the window's layout, Design (not negative), scaled by Scale and
/// rounded to the nearest pixel, halves up.
constexpr int Scaled(int Design, double Scale) {
    return static_cast<int>(Design * Scale + 0.5);
}
