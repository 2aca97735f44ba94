/*
 * Deleters that each pass one Win32 handle to its matching release call, used as the deleter types
 * of unique_ptr owners. A window, font, icon, menu or accelerator table is then freed once, when
 * its owner is reset or leaves scope. std::remove_pointer_t turns each handle type into the
 * pointee type that unique_ptr needs.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <windows.h>

namespace Win32Detail {
struct TDestroyWindow {
    // unique_ptr never calls this for a null handle; DestroyWindow also destroys the window's
    // children.
    void operator()(HWND Window) const { DestroyWindow(Window); }
};
struct TDeleteObject {
    // Takes HGDIOBJ, so the HFONT of TFont converts to it.
    void operator()(HGDIOBJ Object) const { DeleteObject(Object); }
};
struct TDestroyIcon {
    void operator()(HICON Icon) const { DestroyIcon(Icon); }
};
struct TDestroyMenu {
    void operator()(HMENU Menu) const { DestroyMenu(Menu); }
};
struct TDestroyAcceleratorTable {
    void operator()(HACCEL Table) const { DestroyAcceleratorTable(Table); }
};
} // namespace Win32Detail

/// Owners of a window, a font, an icon, a menu and an accelerator table.
using TWindow = std::unique_ptr<std::remove_pointer_t<HWND>, Win32Detail::TDestroyWindow>;
using TFont = std::unique_ptr<std::remove_pointer_t<HFONT>, Win32Detail::TDeleteObject>;
using TIcon = std::unique_ptr<std::remove_pointer_t<HICON>, Win32Detail::TDestroyIcon>;
using TMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, Win32Detail::TDestroyMenu>;
using TAccelerators =
    std::unique_ptr<std::remove_pointer_t<HACCEL>, Win32Detail::TDestroyAcceleratorTable>;
