#pragma once

#include "ui/win32/Handles.h"

#include <string_view>
#include <windows.h>

/// Family (in ASCII letters) with characters PixelHeight pixels high at 96 dots per inch, scaled
/// to Dpi, of the weight Weight and underlined when Underline; where Family is not installed,
/// the font mapper gives the closest sans-serif of that weight. Throws std::system_error when
/// Windows makes no font.
TFont MakeFont(std::string_view Family, int PixelHeight, int Dpi, LONG Weight, bool Underline);
