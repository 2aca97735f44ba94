/*
 * Shows a bare top-level window whose client area is 581 by 151 inside a caption and dialog-frame
 * border. It runs the message loop until the first WM_PAINT. The window procedure reports
 * "painted" and posts the quit message that ends the loop.
 */
#include "EmptyWindow.h"

#include "Milestones.h"

namespace {

// BeginPaint and EndPaint validate the region so the paint is not repeated. GdiFlush sends batched
// drawing before the milestone is reported.
LRESULT CALLBACK WindowProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message != WM_PAINT) {
        return DefWindowProcW(Window, Message, WParam, LParam);
    }
    PAINTSTRUCT Paint{};
    BeginPaint(Window, &Paint);
    EndPaint(Window, &Paint);
    GdiFlush();
    ReportMilestone("painted");
    PostQuitMessage(0);
    return 0;
}

} // namespace

int ShowEmptyWindow(HINSTANCE Instance) {
    const WNDCLASSEXW Class{sizeof(WNDCLASSEXW),
                            0,
                            WindowProcedure,
                            0,
                            0,
                            Instance,
                            nullptr,
                            LoadCursorW(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                            nullptr,
                            L"TBareWindow",
                            nullptr};
    RegisterClassExW(&Class);
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT Frame{0, 0, 581, 151};
    // This grows the client rectangle to the outer size that includes the caption and border.
    AdjustWindowRectEx(&Frame, Style, FALSE, WS_EX_DLGMODALFRAME);
    const HWND Window = CreateWindowExW(
        WS_EX_DLGMODALFRAME, Class.lpszClassName, L"Bare", Style, CW_USEDEFAULT, CW_USEDEFAULT,
        Frame.right - Frame.left, Frame.bottom - Frame.top, nullptr, nullptr, Instance, nullptr);
    ReportMilestone("window");
    ShowWindow(Window, SW_SHOWNORMAL);
    UpdateWindow(Window);
    MSG Message{};
    // GetMessageW returns 0 on WM_QUIT and -1 on failure, so either ends the loop.
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    DestroyWindow(Window);
    return static_cast<int>(Message.wParam);
}
