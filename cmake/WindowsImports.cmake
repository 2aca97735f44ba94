# tavrilo_check_imports(<target> [GUI] [ON_DEMAND <dll>...]): a test that the Windows program
# <target> is a PE file for the build's processor (32-bit x86, or x86-64) that needs no DLL but
# sqlite3.dll and those of Windows itself; with GUI, also that it is a windowed program without a
# console; and that it does not import the DLLs named after ON_DEMAND, which it loads itself when
# it first needs them.
function(tavrilo_check_imports target)
    cmake_parse_arguments(PARSE_ARGV 1 check "GUI" "" "ON_DEMAND")
    if(check_GUI)
        set(gui ON)
    else()
        set(gui OFF)
    endif()
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(format pei-i386)
    else()
        set(format pei-x86-64)
    endif()
    # A list in one argument of the test's command line.
    list(JOIN check_ON_DEMAND "," on_demand)
    add_test(NAME windows.imports.${target}
        COMMAND ${CMAKE_COMMAND}
            -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:${target}> -DFORMAT=${format}
            -DGUI=${gui} -DON_DEMAND=${on_demand}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckImports.cmake)
endfunction()
