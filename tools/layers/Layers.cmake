# The program's layers: one static library per folder of src/, each linking
# only the layers below it. A layer names the layers it uses, and each of them
# must have been declared before it, so the layers cannot form a circle. What
# a folder may include is its own headers and those of the layers it uses,
# directly or through them; the include check enforces that at every build.

# lumetta_layer(<folder> [USES <folder>...]): records the folder's layer and,
# where the folder has a library (lumetta_<folder>), links it to the layers
# it uses.
function(lumetta_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES")
    set(allowed ${folder})
    get_property(known GLOBAL PROPERTY LUMETTA_LAYERS)
    foreach(used IN LISTS ARG_USES)
        if(NOT used IN_LIST known)
            message(FATAL_ERROR "src/${folder} uses src/${used}, which is not a layer below it "
                                "(declare ${used} first; layers may not form a circle).")
        endif()
        get_property(below GLOBAL PROPERTY LUMETTA_LAYER_${used})
        list(APPEND allowed ${below})
        if(TARGET lumetta_${folder})
            target_link_libraries(lumetta_${folder} PUBLIC lumetta_${used})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY LUMETTA_LAYER_${folder} "${allowed}")
    set_property(GLOBAL APPEND PROPERTY LUMETTA_LAYERS ${folder})
endfunction()

# lumetta_check_layers(): after every layer is declared, a step of the default
# build (and a test) that fails when a file of src/ includes a header of a
# folder its layer does not use.
function(lumetta_check_layers)
    get_property(layers GLOBAL PROPERTY LUMETTA_LAYERS)
    set(table "")
    foreach(folder IN LISTS layers)
        get_property(allowed GLOBAL PROPERTY LUMETTA_LAYER_${folder})
        string(APPEND table "set(LAYER_${folder} \"${allowed}\")\n")
    endforeach()
    string(APPEND table "set(LAYERS \"${layers}\")\n")
    set(table_file ${CMAKE_BINARY_DIR}/layers/table.cmake)
    file(WRITE ${table_file} "${table}")

    set(script ${PROJECT_SOURCE_DIR}/tools/layers/CheckIncludes.cmake)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h
         ${PROJECT_SOURCE_DIR}/src/*.cpp)
    set(stamp ${CMAKE_BINARY_DIR}/layers/checked.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DTABLE=${table_file} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
                -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${script} ${table_file} ${sources}
        COMMENT "Checking that src/ includes only the layers below each folder"
        VERBATIM)
    add_custom_target(layer_check ALL DEPENDS ${stamp})
    set(LUMETTA_LAYER_TABLE ${table_file} PARENT_SCOPE)
endfunction()
