# save-as onto a pipe in the run folder fails the run, naming the pipe and the script's line;
# the pipe stays a pipe and no temporary is left beside it. Runs in a fresh Win32 root
# (HALVORN_WIN32_ROOT), with the sample and the script copied next to each other there.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
file(COPY ${SAMPLE} DESTINATION ${root}/run)
execute_process(COMMAND mkfifo ${root}/run/pipe.pdf RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the pipe: ${made}")
endif()
run_failing_script_in_root(${PLUGHOST} ${SCRIPT} ${root} printed err)
expect_output("${err}"
    "line 3 \\(save-as\\): [^\n]*/run/pipe\\.pdf: cannot write the file: it is a pipe, not a regular file")
execute_process(COMMAND test -p ${root}/run/pipe.pdf RESULT_VARIABLE still_pipe)
if(NOT still_pipe EQUAL 0)
    message(FATAL_ERROR "the pipe was replaced")
endif()
file(GLOB left ${root}/run/.pipe.pdf*)
if(left)
    message(FATAL_ERROR "a temporary was left: ${left}")
endif()
