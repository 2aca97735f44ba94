#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

/// The text height, in pixels, of the main window's default font at 96 dots per inch. The
/// window's positions and sizes are given for a default font of this height.
inline constexpr int DesignTextHeight = 13;

/// A rectangle of the main window's layout, in pixels at 96 dots per inch for a default font
/// DesignTextHeight high: its top-left corner relative to the client area of its parent, and
/// its size.
struct TDesignRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// One control of the main window's layout.
struct TDesignControl {
    /// The control's name, as both windows name it.
    std::string_view Name;
    /// The name of its parent: "FormMain" for the window itself.
    std::string_view Parent;
    TDesignRect Place;
    /// Whether the control sizes itself to its text on one line, keeping its place's corner;
    /// Place then holds its size while its text is empty.
    bool SizedToText = false;
};

/// The client area of the main window.
inline constexpr TDesignRect FormMainClient{0, 0, 581, 151};

/// The main window's controls, in their tab order (the labels take no focus).
inline constexpr std::array<TDesignControl, 7> MainWindowLayout{{
    {"GroupBox1", "FormMain", {280, 16, 289, 65}},
    {"DogLabel", "GroupBox1", {16, 21, 7, 28}, true},
    {"GroupBox2", "FormMain", {16, 16, 241, 65}},
    {"DogCategory", "GroupBox2", {16, 28, 161, 21}},
    {"ButtonGenerate", "FormMain", {16, 96, 145, 33}},
    {"ButtonClose", "FormMain", {440, 96, 129, 33}},
    {"LabelLink", "FormMain", {224, 104, 166, 16}, true},
}};

/// The opened category list: the height of an entry and how many entries it shows before it
/// scrolls.
inline constexpr int CategoryItemHeight = 13;
inline constexpr int CategoryVisibleItems = 8;

/// The place of the control Name in MainWindowLayout. A name that is not there does not
/// compile.
consteval TDesignRect DesignOf(std::string_view Name) {
    for (const TDesignControl& Control : MainWindowLayout) {
        if (Control.Name == Name) {
            return Control.Place;
        }
    }
    throw std::invalid_argument("not a control of the layout");
}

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

/// The top of the name label in its group box, so that the middle of the name's capitals
/// stands on the middle of the inside of the box's frame, rows InsideTop to InsideBottom (both
/// included). The label draws its text from its top, on a baseline Ascent pixels down; the
/// name font's capitals are CapHeight pixels high.
constexpr int NameTop(int InsideTop, int InsideBottom, int Ascent, double CapHeight) {
    const double FrameMiddle = (InsideTop + InsideBottom + 1) / 2.0;
    const double CapitalsMiddle = Ascent - CapHeight / 2;
    const double Top = FrameMiddle - CapitalsMiddle;
    // Rounded to the nearest pixel, halves up, for tops above the box as well.
    const int Truncated = static_cast<int>(Top + 0.5);
    return Truncated > Top + 0.5 ? Truncated - 1 : Truncated;
}
