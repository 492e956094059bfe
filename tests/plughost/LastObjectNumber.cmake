# A copy of the bundled sample that already uses object number 2147483647, the last there is, so
# that qpdf can make no new object in it (makefixture last-object-number). Nothing ends plughost:
# --rewrite-content reports each page it could not rewrite; in a script, Brevolt's commit of a
# screen ends with the host's alert and the Manager lists no screen, and the save of a Tarnwick
# zone fails naming the file and writes nothing.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
install_screen_server(${root} "[DotTypeList]\\nDotTypeCount=1\\n[DotType0]\\nScreeningFamily=Round\\nID=1\\n")
execute_process(COMMAND ${MAKEFIXTURE} last-object-number ${root}/run/last-object-number.pdf
    ${SAMPLE} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "makefixture failed: ${made}")
endif()

rewrite_content(${PLUGHOST} ${root}/run/last-object-number.pdf ${root}/run/rewritten.pdf
    rewritten out)
if(NOT rewritten EQUAL 1)
    message(FATAL_ERROR "the rewrite did not fail with a message: ${rewritten}")
endif()
foreach(page 1 2)
    if(NOT out MATCHES "page ${page}: not rewritten: max object id is too high to create new objects\n")
        message(FATAL_ERROR "page ${page} was not reported")
    endif()
endforeach()

run_failing_script_in_root(${PLUGHOST} ${SCRIPT} ${root} printed failed --virtual-clock)
expect_output("${printed}" "HalvornTrapPI\nalert: File error.\ndialog \"Kelvost Management\"\n")
if(printed MATCHES "row 0:")
    message(FATAL_ERROR "the Manager lists a screen the file does not hold")
endif()
expect_output("${failed}" "^plughost: line 20 \\(save-as\\): [^\n]*/zoned.pdf: not saved: a plug-in failed to prepare the document: File error.\n$")
if(EXISTS ${root}/run/zoned.pdf)
    message(FATAL_ERROR "zoned.pdf was written without its zone")
endif()
