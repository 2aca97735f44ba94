# sqlite3.dll of a Windows tree, built from the SQLite amalgamation that scripts/fetch-sqlite
# makes of Debian's source package, with the compile-time options of Debian's build: the target
# SQLite::SQLite3 that the programs link, built at the top of the tree, beside them, where
# Windows finds it.
set(TAVRILO_SQLITE_AMALGAMATION "" CACHE PATH
    "The folder that scripts/fetch-sqlite fills with SQLite's amalgamation and Debian's options")
if(NOT EXISTS ${TAVRILO_SQLITE_AMALGAMATION}/sqlite3.c)
    message(FATAL_ERROR "No sqlite3.c in TAVRILO_SQLITE_AMALGAMATION "
        "(${TAVRILO_SQLITE_AMALGAMATION}): fetch it with scripts/fetch-sqlite")
endif()
enable_language(C)

# One -D option a line.
file(STRINGS ${TAVRILO_SQLITE_AMALGAMATION}/options.txt sqlite_options)
list(TRANSFORM sqlite_options REPLACE "^-D" "")

add_library(sqlite3 SHARED ${TAVRILO_SQLITE_AMALGAMATION}/sqlite3.c)
# sqlite3.dll and libsqlite3.dll.a, as Windows programs and MinGW-w64 name them.
set_target_properties(sqlite3 PROPERTIES PREFIX "" IMPORT_PREFIX lib)
# Its header is a system header to the programs, as the Linux build's is.
target_include_directories(sqlite3 SYSTEM INTERFACE ${TAVRILO_SQLITE_AMALGAMATION})
# Only the public interface (SQLITE_API) is exported. SQLite's own code is not held to the
# project's warnings.
target_compile_definitions(sqlite3 PRIVATE ${sqlite_options} "SQLITE_API=__declspec(dllexport)")
set_target_properties(sqlite3 PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
# Optimised as Debian optimises it.
target_compile_options(sqlite3 PRIVATE -O2)
# The compiler's run-time library linked in, so that the DLL needs nothing but the DLLs of
# Windows itself; without the symbol table.
target_link_options(sqlite3 PRIVATE -static-libgcc -s)
add_library(SQLite::SQLite3 ALIAS sqlite3)
