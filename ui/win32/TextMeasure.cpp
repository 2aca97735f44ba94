/*
 * Measures text with a font selected into the screen's device context for the object's life. The
 * destructor puts the previous object back before releasing the context.
 */
#include "ui/win32/TextMeasure.h"

TTextMeasure::TTextMeasure(HFONT Font)
    : Context(GetDC(nullptr))
    , Previous(SelectObject(Context, Font)) {}

TTextMeasure::~TTextMeasure() {
    SelectObject(Context, Previous);
    ReleaseDC(nullptr, Context);
}

int TTextMeasure::TextHeight() const {
    return Metrics().tmHeight;
}

int TTextMeasure::Ascent() const {
    return Metrics().tmAscent;
}

int TTextMeasure::CapHeight() const {
    GLYPHMETRICS Glyph{};
    // The identity transform: 1.0 in FIXED is fraction 0, whole 1.
    const MAT2 Identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    // The glyph origin's y is the top of the H's ink above the baseline.
    return GetGlyphOutlineW(Context, L'H', GGO_METRICS, &Glyph, 0, nullptr, &Identity) == GDI_ERROR
               ? Ascent()
               : Glyph.gmptGlyphOrigin.y;
}

SIZE TTextMeasure::Extent(const std::wstring& Text) const {
    SIZE Size{};
    GetTextExtentPoint32W(Context, Text.c_str(), static_cast<int>(Text.size()), &Size);
    // The height is the font's, so empty text still gets a line's height.
    return {Size.cx, TextHeight()};
}

TEXTMETRICW TTextMeasure::Metrics() const {
    TEXTMETRICW Result{};
    GetTextMetricsW(Context, &Result);
    return Result;
}
