/*
 * Keeps the name's popup menu and decides when and where it opens. ListEarlierNames and
 * EarlierNamePosition share one numbering, EarlierNameCommand plus position, so a command from the
 * menu turns back into an index into the list it was built from.
 */
#include "ui/win32/NameMenu.h"

#include "form/EarlierNames.h"
#include "ui/win32/Utf16.h"

#include <windowsx.h>

void ListEarlierNames(HMENU Menu, const std::vector<std::string>& Earlier) {
    // Deleting position 1 again and again drops the separator and all old names, leaving only
    // Copy.
    while (GetMenuItemCount(Menu) > 1) {
        DeleteMenu(Menu, 1, MF_BYPOSITION);
    }
    if (Earlier.empty()) {
        return;
    }
    AppendMenuW(Menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t Position = 0; Position < Earlier.size(); ++Position) {
        // Position 0 gets command 201, position 2 gets 203.
        AppendMenuW(Menu, MF_STRING, EarlierNameCommand + Position,
                    Utf16(MenuEntryText(Earlier[Position])).c_str());
    }
}

std::optional<std::size_t> EarlierNamePosition(int Command) {
    // The bound is EarlierNamesLimit, not the list shown, so a position may lie beyond a shorter
    // list.
    if (Command < EarlierNameCommand ||
        Command >= EarlierNameCommand + static_cast<int>(EarlierNamesLimit)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(Command - EarlierNameCommand);
}

TNameMenuKey NameMenuKeyOf(const MSG& Message) {
    const auto Down = [](int Key) {
        // The high bit of GetKeyState is set while the key is down.
        return (GetKeyState(Key) & 0x8000) != 0;
    };
    // With Ctrl or Alt held, none of these keys counts.
    if (Down(VK_CONTROL) || Down(VK_MENU)) {
        return TNameMenuKey::None;
    }
    if (Message.wParam == VK_APPS) {
        if (Message.message == WM_KEYDOWN) {
            return TNameMenuKey::Opens;
        }
        if (Message.message == WM_KEYUP) {
            return TNameMenuKey::Swallowed;
        }
    }
    if (Message.message == WM_SYSKEYDOWN && Message.wParam == VK_F10 && Down(VK_SHIFT)) {
        return TNameMenuKey::Opens;
    }
    return TNameMenuKey::None;
}

POINT NameMenuPlace(HWND Name, LPARAM Point) {
    // Only -1, -1 marks a keyboard request; any other point came from the mouse.
    if (GET_X_LPARAM(Point) != -1 || GET_Y_LPARAM(Point) != -1) {
        return {GET_X_LPARAM(Point), GET_Y_LPARAM(Point)};
    }
    RECT Place{};
    GetWindowRect(Name, &Place);
    // Screen coordinates, as GetWindowRect gives them.
    return {Place.left, Place.bottom};
}
