#include "ui/win32/MessageBox.h"

#include "form/Form.h"
#include "ui/win32/Screen.h"
#include "ui/win32/Utf16.h"

#include <memory>
#include <string_view>
#include <type_traits>
// commctrl.h needs the declarations of windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

// The message box's own procedure, until its set-up is done: then it has its size and is
// centred on the screen.
LRESULT CALLBACK CentreAfterSetUp(HWND Box, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                  DWORD_PTR) {
    if (Message != WM_INITDIALOG) {
        return DefSubclassProc(Box, Message, WParam, LParam);
    }
    const LRESULT Result = DefSubclassProc(Box, Message, WParam, LParam);
    CentreOnScreen(Box);
    RemoveWindowSubclass(Box, CentreAfterSetUp, Id);
    return Result;
}

// Watches the windows the thread creates while a message box comes up, and takes the box (the
// one dialog among them) through its set-up.
LRESULT CALLBACK WatchBoxCreation(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HCBT_CREATEWND) {
        const auto Created = reinterpret_cast<HWND>(WParam);
        wchar_t ClassName[8] = {};
        GetClassNameW(Created, ClassName, 8);
        if (std::wstring_view(ClassName) == L"#32770") {
            SetWindowSubclass(Created, CentreAfterSetUp, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

struct TUnhook {
    void operator()(HHOOK Hook) const { UnhookWindowsHookEx(Hook); }
};
using THook = std::unique_ptr<std::remove_pointer_t<HHOOK>, TUnhook>;

} // namespace

void ShowMessage(HWND Owner, std::string_view Text) {
    // Windows places a message box itself, before it knows the box's final size; the hook
    // centres the box once its set-up is done. Without the hook the box still comes up.
    const THook Hook(SetWindowsHookExW(WH_CBT, WatchBoxCreation, nullptr, GetCurrentThreadId()));
    MessageBoxW(Owner, Utf16(Text).c_str(), Utf16(ApplicationTitle).c_str(), MB_OK | MB_APPLMODAL);
}
