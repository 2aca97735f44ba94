#pragma once

#include <windows.h>

/// Throws std::system_error with the thread's last error and What, the function that failed.
[[noreturn]] void ThrowLastError(const char* What);

/// The function Name of the system's DLL Library, as the function type TFunction. Library is
/// loaded from the system folder alone at the first call, not before, and stays loaded from then
/// on, as an imported DLL would. Throws std::system_error when either cannot be had.
template <typename TFunction> TFunction SystemFunction(const wchar_t* Library, const char* Name) {
    HMODULE Module = GetModuleHandleW(Library);
    if (Module == nullptr) {
        Module = LoadLibraryExW(Library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (Module == nullptr) {
        ThrowLastError("LoadLibraryExW");
    }
    const FARPROC Found = GetProcAddress(Module, Name);
    if (Found == nullptr) {
        ThrowLastError("GetProcAddress");
    }
    // Through the function type that converts to every other without a warning.
    return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(Found));
}
