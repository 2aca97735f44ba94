# Installs the build into a scratch folder and checks what a Linux desktop and a Debian package
# need: the program, its desktop entry, its icons in the hicolor theme, its entry for software
# centres, its compressed manual page, and its copyright statement and change log.
#
# Variables: BUILD (the build folder), WORK (a scratch folder), BINDIR, DATADIR, MANDIR, DOCDIR
# (the full installation folders the build was configured with), COMPONENT_ID (the software
# centres' name of the program), WEB_ADDRESS (the publisher's web address).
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
        ${DATADIR}/icons/hicolor/scalable/apps/tavrilo.svg
        ${DATADIR}/metainfo/${COMPONENT_ID}.metainfo.xml
        ${MANDIR}/man1/tavrilo.1.gz
        ${DOCDIR}/copyright
        ${DOCDIR}/changelog.gz)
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
if(NOT EXISTS ${WORK}${DATADIR}/tavrilo/tavrilo.db3)
    message(FATAL_ERROR "The name database is not installed in the entry's folder")
endif()

# The software centres' entry belongs to the desktop entry and names the window's picture on the
# publisher's site.
file(READ ${WORK}${DATADIR}/metainfo/${COMPONENT_ID}.metainfo.xml metainfo)
string(REGEX REPLACE "/$" "" web_address_base ${WEB_ADDRESS})
foreach(element
        "<id>${COMPONENT_ID}</id>"
        "<launchable type=\"desktop-id\">tavrilo.desktop</launchable>"
        ">${web_address_base}/tavrilo/window.png</image>")
    string(FIND "${metainfo}" "${element}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The software centres' entry lacks \"${element}\"")
    endif()
endforeach()

# Debian keeps manual pages and change logs compressed with gzip.
foreach(file ${MANDIR}/man1/tavrilo.1.gz ${DOCDIR}/changelog.gz)
    file(READ ${WORK}${file} magic LIMIT 2 HEX)
    if(NOT magic STREQUAL "1f8b")
        message(FATAL_ERROR "Not compressed with gzip: ${file}")
    endif()
endforeach()
