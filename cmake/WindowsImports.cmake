# tavrilo_check_imports(<target> [GUI]): a test that the Windows program <target> is a 32-bit
# PE file that needs no DLL but sqlite3.dll and those of Windows itself; with GUI, also that it
# is a windowed program without a console.
function(tavrilo_check_imports target)
    cmake_parse_arguments(PARSE_ARGV 1 check "GUI" "" "")
    if(check_GUI)
        set(gui ON)
    else()
        set(gui OFF)
    endif()
    add_test(NAME windows.imports.${target}
        COMMAND ${CMAKE_COMMAND}
            -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:${target}> -DGUI=${gui}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckImports.cmake)
endfunction()
