# A plug-in is built twice from the same objects: an object library that unit tests link
# together with the host and the platform, and a shared library that the host loads and
# whose only exported symbol is PlugInMain. PARTS are the object libraries of the plug-in's
# subsystems (halvorn_add_plugin_part): whatever links NAME_objects links their objects too.
function(halvorn_add_plugin name)
    cmake_parse_arguments(P "" "OUTPUT" "SOURCES;SKELETON;LIBS;PARTS" ${ARGN})
    add_library(${name}_objects OBJECT ${P_SOURCES} ${P_SKELETON})
    set_target_properties(${name}_objects PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${name}_objects PUBLIC
        ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/skeleton)
    target_link_libraries(${name}_objects PUBLIC host_interface ${P_LIBS} ${P_PARTS})
    set(part_objects)
    foreach(part IN LISTS P_PARTS)
        list(APPEND part_objects $<TARGET_OBJECTS:${part}>)
    endforeach()
    # Object libraries pass their objects only to whoever links them directly.
    target_sources(${name}_objects INTERFACE ${part_objects})

    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects> ${part_objects})
    set_target_properties(${name} PROPERTIES
        OUTPUT_NAME ${P_OUTPUT} PREFIX "" SUFFIX ".api"
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)
    target_link_libraries(${name} PRIVATE ${P_LIBS})
    target_link_options(${name} PRIVATE
        -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin.map -Wl,--exclude-libs,ALL)
    # clang's sanitizer runtimes live in the executable, so a sanitized plug-in leaves their
    # symbols for the host to supply.
    if(NOT (CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (HALVORN_SANITIZE OR HALVORN_FUZZ)))
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# halvorn_add_plugin_part(TARGET DIR SOURCES ... [USES ...]): the object library of one
# subsystem of a plug-in, in its folder DIR. Its headers are found by name only by the parts
# that USE it, so a part that includes a header of a part it does not use fails to build.
function(halvorn_add_plugin_part target dir)
    cmake_parse_arguments(P "" "" "SOURCES;USES" ${ARGN})
    list(TRANSFORM P_SOURCES PREPEND ${dir}/)
    add_library(${target} OBJECT ${P_SOURCES})
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${target} PUBLIC
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${PROJECT_SOURCE_DIR}/skeleton)
    target_link_libraries(${target} PUBLIC host_interface ${P_USES})
    # The map the source tree's include check holds the parts to (halvorn_write_include_map).
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    set_property(GLOBAL APPEND PROPERTY HALVORN_PLUGIN_PARTS ${target})
    set_property(GLOBAL PROPERTY HALVORN_PART_FOLDER_${target} ${folder})
    set_property(GLOBAL PROPERTY HALVORN_PART_USES_${target} ${P_USES})
endfunction()

# Writes FILE for cmake/IncludeMap.cmake: for each plug-in part's folder, the folders whose
# headers it may include (its own and those of the parts it uses, directly or through others).
function(halvorn_write_include_map file)
    get_property(parts GLOBAL PROPERTY HALVORN_PLUGIN_PARTS)
    set(text "# Written by halvorn_write_include_map (cmake/Plugin.cmake).\n")
    set(folders)
    foreach(part IN LISTS parts)
        get_property(folder GLOBAL PROPERTY HALVORN_PART_FOLDER_${part})
        list(APPEND folders ${folder})
        set(reached ${part})
        set(pending ${part})
        while(pending)
            list(POP_FRONT pending current)
            get_property(uses GLOBAL PROPERTY HALVORN_PART_USES_${current})
            foreach(used IN LISTS uses)
                if(used IN_LIST parts AND NOT used IN_LIST reached)
                    list(APPEND reached ${used})
                    list(APPEND pending ${used})
                endif()
            endforeach()
        endwhile()
        set(allowed)
        foreach(used IN LISTS reached)
            get_property(usedFolder GLOBAL PROPERTY HALVORN_PART_FOLDER_${used})
            list(APPEND allowed ${usedFolder})
        endforeach()
        string(APPEND text "set(\"allowed_${folder}\" ${allowed})\n")
    endforeach()
    string(APPEND text "set(part_folders ${folders})\n")
    file(WRITE ${file} "${text}")
endfunction()
