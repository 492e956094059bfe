# Run with cmake -P, SOURCE, PLUGIN_MAP and WORK set: cmake/IncludeMap.cmake on a scratch copy
# of the source tree passes as it is, and fails naming the file for each form of an include
# against the maps (written into a copy of a real file) and each folder out of place.
cmake_minimum_required(VERSION 3.20)
# WORK may be given relative to the working folder.
get_filename_component(WORK "${WORK}" ABSOLUTE)
set(check ${SOURCE}/cmake/IncludeMap.cmake)
file(REMOVE_RECURSE ${WORK})
foreach(folder host trap tests/host)
    get_filename_component(parent ${WORK}/${folder} DIRECTORY)
    file(COPY ${SOURCE}/${folder} DESTINATION ${parent})
endforeach()

function(run_check out)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK} -DPLUGIN_MAP=${PLUGIN_MAP}
        -P ${check} RESULT_VARIABLE ran OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
    set(${out} "${ran}|${printed}" PARENT_SCOPE)
endfunction()

run_check(result)
if(NOT result MATCHES "^0\\|")
    message(FATAL_ERROR "the check fails on the untouched copy: ${result}")
endif()

# file | the line added to it | what the failure names
set(cases
    "host/core/Atoms.h|#include \"../view/DocViews.h\"|host/core/Atoms.h: #include \"../view/DocViews.h\""
    "host/core/Atoms.h|#include <view/DocViews.h>|host/core/Atoms.h: #include \"view/DocViews.h\""
    "host/core/Atoms.h|#  include \"view/DocViews.h\"|host/core/Atoms.h: #include \"view/DocViews.h\""
    "host/core/Atoms.h|\t#\tinclude<view/DocViews.h>|host/core/Atoms.h: #include \"view/DocViews.h\""
    "host/include/host/Host.h|#include \"core/Atoms.h\"|host/include/host/Host.h: #include \"core/Atoms.h\""
    "trap/zones/DocTrapData.h|#include \"../dialogs/CTrapSettingsDlg.h\"|trap/zones/DocTrapData.h: #include \"../dialogs/CTrapSettingsDlg.h\""
    "trap/zones/DocTrapData.h|#include <../dialogs/CTrapSettingsDlg.h>|trap/zones/DocTrapData.h: #include \"../dialogs/CTrapSettingsDlg.h\""
    "trap/zones/DocTrapData.h|# include \"dialogs/CTrapSettingsDlg.h\"|trap/zones/DocTrapData.h: #include \"dialogs/CTrapSettingsDlg.h\""
    "trap/texts/TrapStrings.cpp|#include \"../../trap/zones/DocTrapData.h\"|trap/texts/TrapStrings.cpp: #include \"../../trap/zones/DocTrapData.h\""
)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 file)
    list(GET parts 1 line)
    list(GET parts 2 named)
    file(READ ${WORK}/${file} original)
    file(APPEND ${WORK}/${file} "${line}\n")
    run_check(result)
    file(WRITE ${WORK}/${file} "${original}")
    string(FIND "${result}" "${named}" at)
    if(result MATCHES "^0\\|" OR at EQUAL -1)
        message(FATAL_ERROR "${file} with ${line}: the check did not name it\n${result}")
    endif()
endforeach()

# Folders out of place: one of the host the map does not place, one of tests/host that is no
# folder of the host.
foreach(case "host/extra|host/extra/: a folder the map does not place"
             "tests/host/asextra|tests/host/asextra/: no folder of the host")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 folder)
    list(GET parts 1 named)
    file(MAKE_DIRECTORY ${WORK}/${folder})
    run_check(result)
    file(REMOVE_RECURSE ${WORK}/${folder})
    string(FIND "${result}" "${named}" at)
    if(result MATCHES "^0\\|" OR at EQUAL -1)
        message(FATAL_ERROR "${folder}: the check did not name it\n${result}")
    endif()
endforeach()
