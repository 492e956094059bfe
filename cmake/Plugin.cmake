# A plug-in is built twice from the same objects: an object library that unit tests link
# together with the host and the platform, and a shared library that the host loads and
# whose only exported symbol is PlugInMain.
function(halvorn_add_plugin name)
    cmake_parse_arguments(P "" "OUTPUT" "SOURCES;SKELETON;LIBS" ${ARGN})
    add_library(${name}_objects OBJECT ${P_SOURCES} ${P_SKELETON})
    set_target_properties(${name}_objects PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${name}_objects PUBLIC
        ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/skeleton)
    target_link_libraries(${name}_objects PUBLIC host_interface ${P_LIBS})

    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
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
