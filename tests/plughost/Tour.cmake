# The built-in tour runs whole: the run ends with success, every line having been performed, and
# prints the loaded plug-ins and the sample's view; its copy is saved into a run folder of its
# own. The same check run on a copy of the tour with a line that fails after its first print
# must fail, naming that line: printing what the tour prints is not enough.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)

# Runs plughost in the run folder with the arguments after OUT; the variable named by OUT gets
# what is wrong with the run as a tour, empty when nothing is.
function(tour_problem out)
    file(REMOVE ${root}/run/sample-copy.pdf)
    execute_process(COMMAND ${PLUGHOST} ${ARGN} WORKING_DIRECTORY ${root}/run
        RESULT_VARIABLE ran OUTPUT_VARIABLE printed ERROR_VARIABLE failed)
    set(problem "")
    if(NOT ran EQUAL 0)
        set(problem "the tour failed (${ran}):\n${printed}${failed}")
    elseif(NOT printed MATCHES
           "Tarnwick.api: HLVN:HalvornTrapPI.*sample.pdf: 2 page\\(s\\), page 1, zoom 100% \\(front\\)")
        set(problem "the tour did not print the plug-ins and the sample's view:\n${printed}")
    elseif(NOT EXISTS ${root}/run/sample-copy.pdf)
        set(problem "the tour saved no copy")
    endif()
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

tour_problem(problem)
if(problem)
    message(FATAL_ERROR "${problem}")
endif()

file(READ ${TOUR} tour)
string(REPLACE "print views\n" "print views\ngoto 99\n" broken "${tour}")
file(WRITE ${root}/run/broken-tour.script "${broken}")
file(COPY ${SAMPLE} DESTINATION ${root}/run)
tour_problem(problem --script ${root}/run/broken-tour.script)
if(NOT problem MATCHES "sample.pdf: 2 page\\(s\\), page 1, zoom 100% \\(front\\).*plughost: line [0-9]+ \\(goto\\): no page 99")
    message(FATAL_ERROR "a tour whose line fails after its first print passed the check:\n"
        "${problem}")
endif()
