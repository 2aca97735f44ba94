/*
 * Opens an address by looking up ShellExecuteA in a given DLL at call time; OpenInBrowser names
 * shell32.dll.
 */
#include "ui/win32/Browser.h"

#include "ui/win32/SystemFunction.h"

#include <string>

void OpenThroughShell(const wchar_t* Shell, HWND Owner, std::string_view Address) {
    using TShellExecuteA = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    const auto ShellExecute = SystemFunction<TShellExecuteA>(Shell, "ShellExecuteA");
    // Copied to std::string for the terminating null that a string_view need not have.
    ShellExecute(Owner, "open", std::string(Address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void OpenInBrowser(HWND Owner, std::string_view Address) {
    OpenThroughShell(L"shell32.dll", Owner, Address);
}
