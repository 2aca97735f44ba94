#pragma once

#include <string>
#include <windows.h>

/// The screen's device context with a font selected, for measuring text in it.
class TTextMeasure {
public:
    explicit TTextMeasure(HFONT Font);
    ~TTextMeasure();

    TTextMeasure(const TTextMeasure&) = delete;
    TTextMeasure& operator=(const TTextMeasure&) = delete;

    /// The font's text height, in pixels.
    int TextHeight() const;

    /// The font's ascent: how far below the top of a line its baseline lies, in pixels.
    int Ascent() const;

    /// The height of the font's capitals, in pixels: that of the ink of an H above the baseline.
    int CapHeight() const;

    /// Text's size on one line: its width, and the font's text height.
    SIZE Extent(const std::wstring& Text) const;

private:
    TEXTMETRICW Metrics() const;

    HDC Context;
    HGDIOBJ Previous;
};
