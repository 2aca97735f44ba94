#pragma once

#include <string>
#include <string_view>

/// Utf8 as UTF-16, for the W functions of Windows. Bytes that are not UTF-8 become replacement
/// characters.
std::wstring Utf16(std::string_view Utf8);
