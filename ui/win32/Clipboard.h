#pragma once

#include <windows.h>

/// Puts the text of the control Source on the clipboard, as Unicode text, with Owner as the
/// clipboard's owner; leaves the clipboard as it was when Source has no text or the clipboard
/// or its memory cannot be had.
void CopyText(HWND Owner, HWND Source);
