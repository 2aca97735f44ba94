# Cross build of the 32-bit Windows program with MinGW-w64. Its tests run under Wine's loader
# for 32-bit programs, through scripts/run-32-bit: natively where the kernel runs 32-bit x86
# code, else emulated.
set(TAVRILO_MINGW_TARGET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)

# What runs a Windows program, the command in which it can run, and the Windows of the tests'
# prefix: 64-bit Windows, which is where the 32-bit program mostly runs, and where Wine's own
# programs (the prefix's making, its services, reg) run natively while the tested programs are
# emulated on a machine that runs no 32-bit code. Wine's own programs are started by the 64-bit
# loader, TAVRILO_WINE_TOOLS_LOADER: Debian's wine command starts the 32-bit one whenever it is
# installed, which would run them emulated too.
set(TAVRILO_WINE wine)
set(TAVRILO_WINE_TOOLS_LOADER /usr/lib/wine/wine64)
set(TAVRILO_WINEARCH win64)
set(TAVRILO_WINE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../scripts/run-32-bit)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVRILO_WINE_RUNNER} ${TAVRILO_WINE})
