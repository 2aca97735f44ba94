#pragma once

#include <windows.h>

/// Shows an empty top-level window of the main window's client size, with the same border,
/// reporting the milestone "window" once it is made and "painted" once it has been painted;
/// then returns the exit code of its message loop.
int ShowEmptyWindow(HINSTANCE Instance);
