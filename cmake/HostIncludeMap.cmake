# Run with cmake -P and HOST set to the host emulator's folder: fails naming every include of a
# host folder's header that runs against the map below (docs/ARCHITECTURE.md), and every folder
# of the emulator the map leaves out. The folders stand in one line from the bottom up; each
# sees its own headers and those of the folders below it, none above. The interface
# (include/host) sees no folder of the emulator.
cmake_minimum_required(VERSION 3.20)
set(folders core cos pdmodel document doctables pdfedit view loader)

set(against)
set(below)
foreach(folder IN LISTS folders)
    list(APPEND below ${folder})
    set(allowed_${folder} ${below})
endforeach()
set(allowed_include)

file(GLOB entries LIST_DIRECTORIES true RELATIVE ${HOST} ${HOST}/*)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${HOST}/${entry} AND NOT entry IN_LIST folders AND NOT entry STREQUAL "include")
        list(APPEND against "${entry}/: a folder the map does not place")
    endif()
endforeach()

foreach(folder IN LISTS folders ITEMS include)
    file(GLOB_RECURSE sources ${HOST}/${folder}/*.h ${HOST}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" included "${line}")
            if(included IN_LIST folders AND NOT included IN_LIST allowed_${folder})
                file(RELATIVE_PATH name ${HOST} ${source})
                list(APPEND against "${name}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(against)
    list(JOIN against "\n  " listed)
    message(FATAL_ERROR "includes against the host's map:\n  ${listed}")
endif()
