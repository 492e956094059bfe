# plughost's command lines, one a row, each with the exit code and the first line it must give
# (of the error output when it fails, else of the standard output). A command line plughost
# would not act on whole is refused with a reason and the usage (2) before anything runs; a
# script's byte-order mark is no part of its first line; print views gives back the zoom set,
# the least one and the largest the check allows; a larger zoom is refused by the check, and one
# the view cannot show the document at fails its line.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
set(run ${root}/run)
file(COPY ${SAMPLE} DESTINATION ${run})
foreach(script byte-order-mark zoom-least zoom-largest zoom-too-large zoom-too-tall)
    file(COPY ${SCRIPTS}/${script}.script DESTINATION ${run})
endforeach()
file(MAKE_DIRECTORY ${run}/folder.script)
execute_process(COMMAND mkfifo ${run}/pipe.script RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the pipe: ${made}")
endif()
# A document of 200 pages: taller than the view's pixels hold at the largest zoom.
execute_process(COMMAND ${MAKEFIXTURE} text ${run}/text-pages.pdf 200 RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "makefixture failed: ${made}")
endif()
set(failures "")

# Runs plughost in the run folder with the arguments after FIRST; the run must end with EXIT and
# the first line FIRST, and a refused command line must show the usage.
function(expect_run exit first)
    execute_process(COMMAND ${PLUGHOST} --no-plugins ${ARGN} WORKING_DIRECTORY ${run}
        RESULT_VARIABLE ran OUTPUT_VARIABLE printed ERROR_VARIABLE failed TIMEOUT 60)
    set(shown "${printed}")
    if(NOT ran EQUAL 0)
        set(shown "${failed}")
    endif()
    string(REGEX REPLACE "\n.*" "" line "${shown}")
    if(NOT ran STREQUAL exit OR NOT line STREQUAL first OR
       (exit EQUAL 2 AND NOT failed MATCHES "\nusage: plughost "))
        set(failures "${failures}plughost ${ARGN}\n  expected ${exit}: ${first}\n"
            "  it gave ${ran}:\n${printed}${failed}\n" PARENT_SCOPE)
    endif()
endfunction()

set(views "sample.pdf: 2 page(s), page 1")
expect_run(2 "plughost: --open and --script cannot be given together: a script opens its own files"
    --open sample.pdf --script zoom-least.script)
expect_run(2 "plughost: --open and --script cannot be given together: a script opens its own files"
    --script zoom-least.script --open sample.pdf --save-as copy.pdf)
expect_run(2 "plughost: folder.script: is a folder, not a script" --script folder.script)
expect_run(2 "plughost: pipe.script: is not a regular file, so not a script" --script pipe.script)
expect_run(2 "plughost: missing.script: no such file" --script missing.script)
expect_run(2 "plughost: --script is given twice"
    --script zoom-least.script --script byte-order-mark.script)
expect_run(2 "plughost: --open is given twice" --open sample.pdf --open text-pages.pdf)
expect_run(2 "plughost: --save-as is given twice"
    --open sample.pdf --save-as a.pdf --save-as b.pdf)
expect_run(0 "${views}, zoom 100% (front)" --script byte-order-mark.script)
expect_run(0 "${views}, zoom 1% (front)" --script zoom-least.script)
expect_run(0 "${views}, zoom 3276700% (front)" --script zoom-largest.script)
expect_run(1 "plughost: line 3 (zoom): out of range: 3276800 (the view zooms to 3276700% at the most)"
    --script zoom-too-large.script)
expect_run(1 "plughost: line 3 (zoom): the view cannot show the document at 3276700%: its pages would not fit the view's 32-bit pixels"
    --script zoom-too-tall.script)
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
if(EXISTS ${run}/copy.pdf OR EXISTS ${run}/a.pdf OR EXISTS ${run}/b.pdf)
    message(FATAL_ERROR "a refused command line saved a file")
endif()
