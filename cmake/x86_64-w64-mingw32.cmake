# Cross build of the same sources as a 64-bit Windows program with MinGW-w64, whose tests run
# under Wine's 64-bit loader: a test bed for the Windows code on machines that cannot run 32-bit
# programs. The loader is named for the programs that Wine itself starts as well.
set(TAVRILO_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR env WINELOADER=/usr/lib/wine/wine64 /usr/lib/wine/wine64)
