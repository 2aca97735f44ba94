# Cross build of the 32-bit Windows program with MinGW-w64. Its tests run under Wine's loader
# for 32-bit programs, which needs a kernel that runs 32-bit x86 code.
set(TAVRILO_MINGW_TARGET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
