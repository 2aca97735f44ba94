#pragma once

#include <functional>
#include <string_view>
#include <windows.h>

/// Opens a web address in the user's web browser on behalf of the window Owner. Any result of
/// the shell is ignored.
using TWebOpener = std::function<void(HWND Owner, std::string_view Address)>;

/// Asks the shell in the DLL Shell (its ShellExecuteA) to open Address: the "open" verb, with
/// Owner as the owner window, no parameters or working folder, and the normal show mode. Shell is
/// loaded from the system folder at the first call, not before, and stays loaded. Throws
/// std::system_error when Shell or its ShellExecuteA cannot be had.
void OpenThroughShell(const wchar_t* Shell, HWND Owner, std::string_view Address);

/// The Windows shell's way to open a web address: OpenThroughShell with shell32.dll, which only
/// a click on the link loads, so that the window starts without it.
void OpenInBrowser(HWND Owner, std::string_view Address);
