#pragma once

#include <windows.h>

/// Makes the group box Box fill its inside with the button face, the window's own background,
/// and pass its labels' colour and menu requests on to its parent as they came, for as long as
/// it lives.
void FillWithButtonFace(HWND Box);
