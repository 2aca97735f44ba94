# Installs a Windows build tree into a folder of its own, as the install rules say, and writes
# what that put there, the files of the installer and the zip: the list of their names, one a
# line, and the NSIS macros that install and remove them.
#
# Variables: BUILD (the build tree), STAGE (the folder, emptied first), LIST (the list to
# write), MACROS (the NSIS header to write).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}
    OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Installing ${BUILD} into ${STAGE} failed")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(install "!macro InstallFiles\n")
set(uninstall "!macro UninstallFiles\n")
foreach(file IN LISTS files)
    # A Windows program's files stand in one folder, the program's.
    if(IS_DIRECTORY ${STAGE}/${file})
        message(FATAL_ERROR "The install rules put a folder, ${file}, beside the program")
    endif()
    string(APPEND install "    File \"/oname=${file}\" \"${STAGE}/${file}\"\n")
    string(APPEND uninstall "    Delete \"$INSTDIR\\${file}\"\n")
endforeach()
list(JOIN files "\n" lines)
file(WRITE ${LIST} "${lines}\n")
file(WRITE ${MACROS} "; Made by StageFiles.cmake from the install rules.\n${install}!macroend\n${uninstall}!macroend\n")
