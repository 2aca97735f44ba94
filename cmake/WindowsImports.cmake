# tavrilo_check_imports(<target> [GUI]): a test that the Windows program <target> is a PE file
# for the build's processor (32-bit x86, or x86-64) that needs no DLL but sqlite3.dll and those
# of Windows itself; with GUI, also that it is a windowed program without a console.
function(tavrilo_check_imports target)
    cmake_parse_arguments(PARSE_ARGV 1 check "GUI" "" "")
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
    add_test(NAME windows.imports.${target}
        COMMAND ${CMAKE_COMMAND}
            -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:${target}> -DFORMAT=${format}
            -DGUI=${gui}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckImports.cmake)
endfunction()
