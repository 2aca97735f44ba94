/*
 * Converts UTF-8 to UTF-16 in two calls: one sizes the result, one fills it.
 */
#include "ui/win32/Utf16.h"

#include <algorithm>
#include <climits>
#include <windows.h>

std::wstring Utf16(std::string_view Utf8) {
    // Input past INT_MAX bytes is cut off, since the API counts in int.
    const int Size = static_cast<int>(std::min<std::size_t>(Utf8.size(), INT_MAX));
    const int Length = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, nullptr, 0);
    std::wstring Result(static_cast<std::size_t>(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, Result.data(), Length);
    return Result;
}
