#pragma once

#include <windows.h>

/// The screen's pixel density, in dots per inch.
int ScreenDpi();

/// Moves Window so that it stands in the middle of the work area of its screen.
void CentreOnScreen(HWND Window);
