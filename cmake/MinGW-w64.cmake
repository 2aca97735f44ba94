# The parts of the MinGW-w64 cross builds that the 32-bit and the 64-bit one share; the
# toolchain file of each sets TAVRILO_MINGW_TARGET (the compilers' target triplet) and
# CMAKE_SYSTEM_PROCESSOR first. The compilers are the POSIX threads flavour. The programs link
# the compiler's own run-time libraries statically, so they need nothing beside them but
# sqlite3.dll and the DLLs of Windows itself.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${TAVRILO_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVRILO_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVRILO_MINGW_TARGET}-windres)

# Libraries and headers come from the MinGW-w64 tree only; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TAVRILO_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
