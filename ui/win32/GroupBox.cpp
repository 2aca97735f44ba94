#include "ui/win32/GroupBox.h"

// commctrl.h needs the declarations of windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

// A group box's procedure: it fills its inside with the button face, the window's own
// background, and passes its labels' colour and menu requests on to the window as they came.
LRESULT CALLBACK GroupBoxProcedure(HWND Box, UINT Message, WPARAM WParam, LPARAM LParam,
                                   UINT_PTR Id, DWORD_PTR) {
    switch (Message) {
    case WM_ERASEBKGND: {
        RECT Inside{};
        GetClientRect(Box, &Inside);
        FillRect(reinterpret_cast<HDC>(WParam), &Inside, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CONTEXTMENU:
        return SendMessageW(GetParent(Box), Message, WParam, LParam);
    case WM_NCDESTROY:
        RemoveWindowSubclass(Box, GroupBoxProcedure, Id);
        break;
    default:
        break;
    }
    return DefSubclassProc(Box, Message, WParam, LParam);
}

} // namespace

void FillWithButtonFace(HWND Box) {
    SetWindowSubclass(Box, GroupBoxProcedure, 0, 0);
}
