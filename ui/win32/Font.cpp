/*
 * Builds a GDI font from a family name and a pixel height at 96 dpi, and returns it owned by TFont
 * or throws.
 */
#include "ui/win32/Font.h"

#include "ui/win32/SystemFunction.h"

#include <string>

TFont MakeFont(std::string_view Family, int PixelHeight, int Dpi, LONG Weight, bool Underline) {
    LOGFONTW Description{};
    // A negative height asks for the character height, not the cell height; for example, 12 px at
    // 144 dpi gives -18.
    Description.lfHeight = -MulDiv(PixelHeight, Dpi, 96);
    Description.lfWeight = Weight;
    Description.lfUnderline = Underline ? TRUE : FALSE;
    Description.lfCharSet = DEFAULT_CHARSET;
    Description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring WideFamily(Family.begin(), Family.end());
    lstrcpynW(Description.lfFaceName, WideFamily.c_str(), LF_FACESIZE);
    TFont Font(CreateFontIndirectW(&Description));
    if (!Font) {
        ThrowLastError("CreateFontIndirectW");
    }
    return Font;
}
