# Run with cmake -P, FRESH_ROOT and WORK set: cmake/FreshRoot.sh gives each run of an entry a
# root of its own under the entry's folder, and with --in-root runs the command in it. Two runs
# side by side (a pipeline runs its commands at once) each write into their own root, never into
# the folder they were started in, and each root is gone after its run.
cmake_minimum_required(VERSION 3.20)
# WORK may be given relative to the working folder.
get_filename_component(WORK "${WORK}" ABSOLUTE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/started)
set(ENV{HALVORN_WIN32_ROOT} ${WORK}/roots)
set(report [[echo "$(pwd) $HALVORN_WIN32_ROOT" > "$HALVORN_WIN32_ROOT/../$(basename "$(pwd)").seen"; touch written]])
execute_process(
    COMMAND ${FRESH_ROOT} --in-root sh -c "${report}"
    COMMAND ${FRESH_ROOT} --in-root sh -c "cat; ${report}"
    WORKING_DIRECTORY ${WORK}/started RESULTS_VARIABLE ran)
if(NOT ran STREQUAL "0;0")
    message(FATAL_ERROR "the runs failed: ${ran}")
endif()
file(GLOB seen ${WORK}/roots/*.seen)
list(LENGTH seen count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "two runs should have had two roots, they had ${count}: ${seen}")
endif()
foreach(file IN LISTS seen)
    file(READ ${file} line)
    string(STRIP "${line}" line)
    string(REPLACE " " ";" folders "${line}")
    list(GET folders 0 working)
    list(GET folders 1 root)
    if(NOT working STREQUAL root OR NOT root MATCHES "^${WORK}/roots/run-")
        message(FATAL_ERROR "a run worked in ${working}, its root being ${root}")
    endif()
    if(EXISTS ${root})
        message(FATAL_ERROR "the root ${root} was left after its run")
    endif()
endforeach()
if(EXISTS ${WORK}/started/written)
    message(FATAL_ERROR "a run wrote into the folder it was started in")
endif()
