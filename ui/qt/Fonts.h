#pragma once

#include <QFont>

/// Family at a height of PixelSize pixels, or a sans-serif of that height in its place.
QFont WindowFont(const char* Family, int PixelSize);

/// The name's font at its black weight, or its stand-in's black face.
QFont NameFont();
