/*
 * Turns a failed Windows call's last error into a C++ exception.
 */
#include "ui/win32/SystemFunction.h"

#include <system_error>

void ThrowLastError(const char* What) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), What);
}
