# cmake -DTABLE=<table.cmake> -DSOURCE_DIR=<src> -P CheckIncludes.cmake
#
# Fails, naming each offending line, when a file of a folder of SOURCE_DIR
# includes "other/..." of a folder that the table does not allow it: the
# folder's own layer list, written by lumetta_check_layers().
cmake_minimum_required(VERSION 3.25)
include(${TABLE})

set(faults "")
foreach(folder IN LISTS LAYERS)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(path IN LISTS files)
        file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*" "\\1" used
                                 "${line}")
            if(used IN_LIST LAYERS AND NOT used IN_LIST LAYER_${folder})
                file(RELATIVE_PATH shown ${SOURCE_DIR} ${path})
                string(APPEND faults "\n  ${shown}: ${line}  (${folder} may use: "
                                     "${LAYER_${folder}})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes that run upward or sideways between layers:${faults}")
endif()
