# A modal dialog waiting while the next action is meant for another window: the run fails, its
# failure names the open dialogs, the "print dialogs" queued before ran inside the waiting
# dialog, and the line after it wrote no file.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
file(COPY ${SAMPLE} ${SCRIPT} DESTINATION ${root}/run)
get_filename_component(name ${SCRIPT} NAME)
execute_process(COMMAND ${PLUGHOST} --script ${root}/run/${name} WORKING_DIRECTORY ${root}/run
    RESULT_VARIABLE ran OUTPUT_VARIABLE printed ERROR_VARIABLE failed)
message("${printed}${failed}")
if(ran EQUAL 0)
    message(FATAL_ERROR "the run did not fail")
endif()
expect_output("${printed}" "HalvornTrapPI\ndialog 104 \"Trap Preferences\"\n$")
expect_output("${failed}" "^plughost: line 7 \\(menu\\): dialog 104 \"Trap Preferences\" is waiting for the operator and the next action is meant for another window: click control 1 of dialog 999 \\(open dialogs: 104 \"Trap Preferences\"\\)\n$")
if(EXISTS ${root}/run/never-saved.pdf)
    message(FATAL_ERROR "a line after the failure saved a file")
endif()
