# Content nested 50,000 deep (makefixture deep-nesting): the bare rewrite, and the plug-ins'
# walks over the page (Tarnwick's highlights, Brevolt's pick) and the save, end without a
# crash, and the files written are sound PDFs that still draw the rectangle inside and hold every
# marked-content operator read, in order.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
make_fixture(${MAKEFIXTURE} deep-nesting ${root}/run/deep-nesting.pdf)

rewrite_content(${PLUGHOST} ${root}/run/deep-nesting.pdf ${root}/run/deep-rewritten.pdf
    rewritten out)
if(NOT rewritten EQUAL 0)
    message(FATAL_ERROR "the bare rewrite failed: ${rewritten}")
endif()
if(NOT out MATCHES "nested deeper than 100 levels")
    message(FATAL_ERROR "the flattened nesting was not warned about")
endif()

run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} printed)
# The pick outlines the rectangle inside the nesting.
if(NOT printed MATCHES "outline 100,100 200,200 width 1")
    message(FATAL_ERROR "the pointer did not pick the rectangle inside the nesting")
endif()

# The marked-content operators of a file's content, one a line, in order.
function(marked_operators file out)
    file(READ ${file} text)
    string(REGEX MATCHALL "[^\n]*(BMC|BDC|EMC)\n" operators "${text}")
    string(REGEX REPLACE "[ \t]+" " " operators "${operators}")
    set(${out} "${operators}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${QPDF} --qdf --object-streams=disable ${root}/run/deep-nesting.pdf
    ${root}/run/deep-nesting.pdf.qdf RESULT_VARIABLE read ERROR_VARIABLE problems)
if(NOT read EQUAL 0)
    message(FATAL_ERROR "qpdf could not read the fixture: ${problems}")
endif()
marked_operators(${root}/run/deep-nesting.pdf.qdf original)
list(LENGTH original count)
if(count LESS 100002)
    message(FATAL_ERROR "the fixture holds ${count} marked-content operators")
endif()

foreach(file deep-rewritten.pdf deep-nesting-saved.pdf)
    execute_process(COMMAND ${QPDF} --qdf --object-streams=disable ${root}/run/${file}
        ${root}/run/${file}.qdf RESULT_VARIABLE read ERROR_VARIABLE problems)
    if(NOT read EQUAL 0)
        message(FATAL_ERROR "qpdf could not read ${file}: ${problems}")
    endif()
    file(READ ${root}/run/${file}.qdf text)
    if(NOT text MATCHES "100 100 100 100 re" OR NOT text MATCHES "20 20 30 30 re")
        message(FATAL_ERROR "${file} lost a rectangle")
    endif()
    # Every BMC, BDC and EMC is written back, nested past the depth the host keeps or not.
    marked_operators(${root}/run/${file}.qdf written)
    if(NOT written STREQUAL original)
        list(LENGTH written writtenCount)
        message(FATAL_ERROR "${file} holds ${writtenCount} marked-content operators, not the "
            "${count} read")
    endif()
endforeach()
