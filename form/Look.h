#pragma once

/// The main window's fonts and colours, which both windows show. Each font is a family and
/// its height in pixels at 96 dots per inch; where a family is not installed, the closest
/// sans-serif of the asked weight stands in, except for the name's, which has a black face of
/// its own in its place.

/// The font of every control but the name and the link.
inline constexpr const char* DefaultFamily = "MS Sans Serif";
inline constexpr int DefaultPixelSize = 11;

/// The name's font, at its black weight, and the family that stands in for it where it is
/// missing (as on Linux systems, whose package brings Lato with it).
inline constexpr const char* NameFamily = "Arial Black";
inline constexpr const char* NameStandInFamily = "Lato";
inline constexpr int NamePixelSize = 20;

/// The link's font, underlined.
inline constexpr int LinkPixelSize = 13;

/// A colour's red, green and blue parts, 0 to 255.
struct TColour {
    int Red;
    int Green;
    int Blue;
};

inline constexpr TColour NameColour{255, 0, 0};
inline constexpr TColour LinkColour{0, 0, 255};
