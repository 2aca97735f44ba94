# Cross build of the same sources as a 64-bit Windows program with MinGW-w64, whose tests run
# under Wine's 64-bit loader: a fast test bed for the Windows code, whose cases each run on
# their own. The loader is named for the programs that Wine itself starts as well.
set(TAVRILO_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)

# What runs a Windows program, and the command in which it can run: a 64-bit prefix has a
# 32-bit half too, whose programs Wine starts while it makes the prefix.
set(TAVRILO_WINE_TOOLS_LOADER /usr/lib/wine/wine64)
set(TAVRILO_WINE env WINELOADER=${TAVRILO_WINE_TOOLS_LOADER} ${TAVRILO_WINE_TOOLS_LOADER})
set(TAVRILO_WINEARCH win64)
set(TAVRILO_WINE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../scripts/run-32-bit)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVRILO_WINE})
