/*
 * Enters a single-threaded COM apartment through ole32.dll, looked up at run time; the destructor
 * leaves it only when entering succeeded.
 */
#include "ui/win32/ComApartment.h"

#include "ui/win32/SystemFunction.h"

#include <windows.h>

TComApartment::TComApartment()
    : Entered(SUCCEEDED(SystemFunction<HRESULT(WINAPI*)(LPVOID, DWORD)>(
          L"ole32.dll", "CoInitializeEx")(nullptr, COINIT_APARTMENTTHREADED))) {}

TComApartment::~TComApartment() {
    if (Entered) {
        SystemFunction<void(WINAPI*)()>(L"ole32.dll", "CoUninitialize")();
    }
}
