# A modal dialog waiting while the next action is meant for another window: the run fails, its
# failure names the open dialogs, the "print dialogs" queued before ran inside the waiting
# dialog, and the line after it wrote no file.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_failing_script_in_root(${PLUGHOST} ${SCRIPT} ${root} printed failed)
expect_output("${printed}" "HalvornTrapPI\ndialog 104 \"Trap Preferences\"\n$")
expect_output("${failed}" "^plughost: line 7 \\(menu\\): dialog 104 \"Trap Preferences\" is waiting for the operator and the next action is meant for another window: click control 1 of dialog 999 \\(open dialogs: 104 \"Trap Preferences\"\\)\n$")
if(EXISTS ${root}/run/never-saved.pdf)
    message(FATAL_ERROR "a line after the failure saved a file")
endif()
