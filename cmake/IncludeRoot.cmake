# Gives a library an include folder of its own, which holds only the library's own folder: its
# users include its headers as "<prefix>/<header>" (db/SqliteDatabase.h), and a file that
# includes another library's header without linking that library does not build.
#
#   tavrilo_include_root(<target> <prefix> <folder>)
#
# <folder> (the library's folder in the source tree) stands in the include folder as <prefix>,
# a link to it made when the build is configured.
function(tavrilo_include_root target prefix folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(REMOVE ${root}/${prefix})
    file(CREATE_LINK ${folder} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
