# Installs the build into a scratch folder and checks what a Linux desktop needs: the program,
# its desktop entry, and its icons in the hicolor theme.
#
# Variables: BUILD (the build folder), WORK (a scratch folder), BINDIR, DATADIR (the full
# installation folders the build was configured with), SHIPPED_DATABASE (1 when the build makes
# the shipped name database).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK} ${CMAKE_COMMAND} --install ${BUILD}
    RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "Installing failed:\n${errors}")
endif()

foreach(file
        ${BINDIR}/tavrilo
        ${DATADIR}/applications/tavrilo.desktop
        ${DATADIR}/icons/hicolor/16x16/apps/tavrilo.png
        ${DATADIR}/icons/hicolor/32x32/apps/tavrilo.png
        ${DATADIR}/icons/hicolor/48x48/apps/tavrilo.png
        ${DATADIR}/icons/hicolor/scalable/apps/tavrilo.svg)
    if(NOT EXISTS ${WORK}${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()

# The entry starts the installed program in the folder of the installed name database.
file(STRINGS ${WORK}${DATADIR}/applications/tavrilo.desktop entry)
foreach(line
        "[Desktop Entry]"
        "Type=Application"
        "Name=Tavrilo"
        "Exec=${BINDIR}/tavrilo"
        "Path=${DATADIR}/tavrilo"
        "Icon=tavrilo")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "The desktop entry lacks \"${line}\"")
    endif()
endforeach()
if(SHIPPED_DATABASE AND NOT EXISTS ${WORK}${DATADIR}/tavrilo/tavrilo.db3)
    message(FATAL_ERROR "The name database is not installed in the entry's folder")
endif()
