# Checks a built Windows program: a PE file of the objdump format FORMAT (pei-i386 for 32-bit
# x86 programs, pei-x86-64 for x86-64 ones), of the windows subsystem with no console when GUI
# is on, that imports from sqlite3.dll and DLLs of Windows itself only, so that it runs with
# nothing beside it but sqlite3.dll, and none of the DLLs of ON_DEMAND (a comma-separated list,
# may be empty), which the program loads itself when it first needs them.
#
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<file> -DFORMAT=<format> -DGUI=<ON|OFF>
#       -DON_DEMAND=<dll,...> -P CheckImports.cmake
cmake_minimum_required(VERSION 3.25)

# Every DLL here comes with every Windows the program runs on.
set(allowed
    sqlite3.dll
    advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
    oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
    OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${PROGRAM}")
endif()

# The optional header's magic: 010b for PE32 (32-bit), 020b for PE32+ (64-bit).
if(FORMAT STREQUAL "pei-i386")
    set(magic 010b)
else()
    set(magic 020b)
endif()
if(NOT headers MATCHES "file format ${FORMAT}\n" OR NOT headers MATCHES "\nMagic[\t ]+${magic}")
    message(FATAL_ERROR "${PROGRAM} is not a PE program of the format ${FORMAT}")
endif()
string(REGEX MATCH "\nSubsystem[\t ]+[0-9a-f]+[\t ]+\\(([^)]*)\\)" subsystem "${headers}")
if(GUI AND NOT CMAKE_MATCH_1 STREQUAL "Windows GUI")
    message(FATAL_ERROR "${PROGRAM} is of the subsystem \"${CMAKE_MATCH_1}\", not \"Windows GUI\"")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(FATAL_ERROR "${PROGRAM} imports no DLL at all: objdump's output is not understood")
endif()
string(REPLACE "," ";" on_demand "${ON_DEMAND}")
string(TOLOWER "${on_demand}" on_demand)
set(foreign)
set(early)
foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" name)
    if(NOT name IN_LIST allowed)
        list(APPEND foreign ${dll})
    endif()
    if(name IN_LIST on_demand)
        list(APPEND early ${dll})
    endif()
    message(STATUS "imports ${dll}")
endforeach()
if(foreign)
    message(FATAL_ERROR "${PROGRAM} needs DLLs that Windows does not bring: ${foreign}")
endif()
if(early)
    message(FATAL_ERROR "${PROGRAM} imports, and so loads at its start, what it should load only "
        "when it first needs it: ${early}")
endif()
