#pragma once

#include <functional>
#include <string_view>
#include <windows.h>

/// Shows a message (UTF-8) in a modal box on top of the window Owner, and returns when the box
/// is closed.
using TMessageShower = std::function<void(HWND Owner, std::string_view Text)>;

/// Shows Text (UTF-8, shown as plain text) in a box modal to Owner, with the application title
/// as its caption, one OK button and no icon, centred on the screen once it has its size; returns
/// when the box is closed.
void ShowMessage(HWND Owner, std::string_view Text);
