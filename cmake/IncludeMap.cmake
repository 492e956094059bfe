# Run with cmake -P, SOURCE set to the top of the source tree and PLUGIN_MAP to the file
# halvorn_write_include_map wrote: fails naming every include that runs against the maps of
# docs/ARCHITECTURE.md, in whatever form it is written ("view/X.h", <view/X.h>, "../view/X.h",
# "#  include"), every folder of the host emulator the map leaves out, and every folder of
# tests/host that is no folder of the host.
#
# The host's folders stand in one line from the bottom up; each sees its own headers and those
# of the folders below it, none above. The interface (include/host) sees no folder of the
# emulator. A plug-in part sees its own folder and those of the parts it uses.
cmake_minimum_required(VERSION 3.20)
include(${PLUGIN_MAP})
set(host ${SOURCE}/host)
set(folders core cos pdmodel document doctables pdfedit view loader)

set(against)
set(below)
foreach(folder IN LISTS folders)
    list(APPEND below ${folder})
    set(allowed_${folder} ${below})
endforeach()
set(allowed_include)

# The included paths of a source file, one for each include line in any of its forms.
function(included_paths source out)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    set(paths)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
            list(APPEND paths "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The folder (from SOURCE) of the file an include reaches, trying the including file's folder
# and then each of ROOTS as the compiler's search would; empty when none has it.
function(reached_folder source path roots out)
    get_filename_component(own ${source} DIRECTORY)
    set(${out} "" PARENT_SCOPE)
    foreach(root IN ITEMS ${own} LISTS roots)
        get_filename_component(file "${root}/${path}" ABSOLUTE)
        if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
            get_filename_component(folder ${file} DIRECTORY)
            file(RELATIVE_PATH folder ${SOURCE} ${folder})
            set(${out} ${folder} PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# Adds to `against` each folder directly under TOP (from SOURCE) that is neither one of the
# host's folders nor include, with WHY after its name.
function(unplaced_folders top why)
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE}/${top} ${SOURCE}/${top}/*)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${SOURCE}/${top}/${entry} AND NOT entry IN_LIST folders AND
           NOT entry STREQUAL "include")
            list(APPEND against "${top}/${entry}/: ${why}")
        endif()
    endforeach()
    set(against ${against} PARENT_SCOPE)
endfunction()

unplaced_folders(host "a folder the map does not place")

foreach(folder IN LISTS folders ITEMS include)
    file(GLOB_RECURSE sources ${host}/${folder}/*.h ${host}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        included_paths(${source} paths)
        foreach(path IN LISTS paths)
            reached_folder(${source} "${path}" "${host};${host}/include" reached)
            if(reached MATCHES "^host/([a-z]+)")
                set(included ${CMAKE_MATCH_1})
                if(included IN_LIST folders AND NOT included IN_LIST allowed_${folder})
                    file(RELATIVE_PATH name ${SOURCE} ${source})
                    list(APPEND against "${name}: #include \"${path}\"")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

foreach(part IN LISTS part_folders)
    string(REGEX REPLACE "/.*" "" plugin ${part})
    file(GLOB_RECURSE sources ${SOURCE}/${part}/*.h ${SOURCE}/${part}/*.cpp)
    foreach(source IN LISTS sources)
        included_paths(${source} paths)
        foreach(path IN LISTS paths)
            reached_folder(${source} "${path}" "${SOURCE}/${plugin};${SOURCE}" reached)
            if(reached MATCHES "^${plugin}/" AND NOT reached IN_LIST "allowed_${part}")
                file(RELATIVE_PATH name ${SOURCE} ${source})
                list(APPEND against "${name}: #include \"${path}\"")
            endif()
        endforeach()
    endforeach()
endforeach()

unplaced_folders(tests/host "no folder of the host")

if(against)
    list(JOIN against "\n  " listed)
    message(FATAL_ERROR "includes and folders against the source tree's maps:\n  ${listed}")
endif()
