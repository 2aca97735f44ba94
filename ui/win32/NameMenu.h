#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

/// The command of the name's Copy (its right-click menu and Ctrl+C).
inline constexpr int CopyNameCommand = 200;

/// The command of the earlier name at a position of the name's menu (newest first):
/// EarlierNameCommand plus that position, for each of at most EarlierNamesLimit.
inline constexpr int EarlierNameCommand = 201;

/// Lists Earlier (UTF-8, newest first) in the name's menu Menu after its first entry, Copy, and
/// a separator, in place of what it listed there before; leaves Copy alone when Earlier is empty.
void ListEarlierNames(HMENU Menu, const std::vector<std::string>& Earlier);

/// The position of the earlier name that Command chooses, or none when it chooses none.
std::optional<std::size_t> EarlierNamePosition(int Command);

/// What a key message does to the name's menu.
enum class TNameMenuKey {
    None,
    /// The Menu key or Shift+F10 (no Ctrl, no Alt), which open it wherever the focus is.
    Opens,
    /// The Menu key's release, which must not reach the focused control: Windows' default there
    /// would ask for the menu again.
    Swallowed,
};

/// What Message does to the name's menu, with the keyboard state of the thread.
TNameMenuKey NameMenuKeyOf(const MSG& Message);

/// Where the name's menu opens for its WM_CONTEXTMENU's screen point Point: there for a right
/// click, and below the left end of the name Name when the keyboard asked for it (the point is
/// then -1, -1).
POINT NameMenuPlace(HWND Name, LPARAM Point);
