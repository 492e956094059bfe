# Brevolt's screen settings on the bundled sample, with a stand-in screening server: a line that
# types on the list of screens fails, naming the cell action to use, and nothing is saved.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
install_screen_server(${root} "[DotTypeList]\\nDotTypeCount=1\\n[DotType0]\\nScreeningFamily=Round\\nID=1\\n")
file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_failing_script_in_root(${PLUGHOST} ${SCRIPT} ${root} printed failed --virtual-clock)
expect_output("${failed}" "^plughost: line 7 \\(dialog\\): cannot type \"33\" into control 1086 of dialog 207: it is a list view and no cell editor is open over it; click a cell first \\(dialog 207 cell 1086 ROW COLUMN\\), then type or key\n$")
if(EXISTS ${root}/run/typed.pdf)
    message(FATAL_ERROR "the script saved a file after the line that failed")
endif()
