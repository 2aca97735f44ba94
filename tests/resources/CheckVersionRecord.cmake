# Compiles the version record with the Windows resource compiler, reads the compiled record
# back as a resource script, and checks every value in it.
#
# Variables: WINDRES (the resource compiler), PREPROCESSOR (a C preprocessor), RECORD (the
# resource script), WORK (a scratch folder), VERSION (the file version), COMPANY (the company
# name).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
    COMMAND ${WINDRES} --preprocessor=${PREPROCESSOR} --preprocessor-arg=-E
        --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
        -i ${RECORD} -o ${WORK}/tavrilo.res
    RESULT_VARIABLE compiled ERROR_VARIABLE errors)
if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "The version record does not compile:\n${errors}")
endif()
execute_process(
    COMMAND ${WINDRES} -i ${WORK}/tavrilo.res -O rc
    RESULT_VARIABLE decompiled OUTPUT_VARIABLE script ERROR_VARIABLE errors)
if(NOT decompiled EQUAL 0)
    message(FATAL_ERROR "The compiled record does not read back:\n${errors}")
endif()

string(REPLACE "." ", " numbers ${VERSION})
foreach(line
        "FILEVERSION ${numbers}"
        "PRODUCTVERSION 1, 0, 0, 0"
        "FILETYPE 0x1")
    string(FIND "${script}" "${line}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The compiled record lacks \"${line}\":\n${script}")
    endif()
endforeach()

# The text fields, in one language block, with every field but four empty.
string(REGEX MATCHALL "VALUE \"[A-Za-z]+\", \"[^\"]*\"" values "${script}")
set(expected
    "VALUE \"CompanyName\", \"${COMPANY}\""
    "VALUE \"FileDescription\", \"Tavrilo\""
    "VALUE \"FileVersion\", \"${VERSION}\""
    "VALUE \"InternalName\", \"\""
    "VALUE \"LegalCopyright\", \"\""
    "VALUE \"LegalTrademarks\", \"\""
    "VALUE \"OriginalFilename\", \"\""
    "VALUE \"ProductName\", \"\""
    "VALUE \"ProductVersion\", \"1.0.0.0\""
    "VALUE \"Comments\", \"\"")
if(NOT values STREQUAL expected)
    string(REPLACE ";" "\n" values "${values}")
    message(FATAL_ERROR "The record's text fields are not the program's:\n${values}")
endif()
string(REGEX MATCHALL "BLOCK \"[0-9A-F]+\"" languages "${script}")
if(NOT languages STREQUAL "BLOCK \"040904E4\"")
    message(FATAL_ERROR "The record has other language blocks than U.S. English: ${languages}")
endif()
# The icon in its three sizes: group icon entries of width and height 16, 32 and 48.
foreach(size 16 32 48)
    math(EXPR octal "(${size} / 64) * 100 + (${size} % 64 / 8) * 10 + ${size} % 8")
    string(FIND "${script}" "\"\\0${octal}\\0${octal}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The compiled record lacks the ${size} pixel icon:\n${script}")
    endif()
endforeach()
