# A file whose preflight results qpdf reads only with a warning opens in plughost: Osmundel's
# reading at open reports the file error and the run goes on to its next lines. Runs in a fresh
# Win32 root (HALVORN_WIN32_ROOT), with the file and the script copied next to each other there.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
make_fixture(${MAKEFIXTURE} faulty-results ${root}/run/faulty-results.pdf)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)
if(NOT out MATCHES "faulty-results.pdf: 2 page\\(s\\), page 1, zoom 100% \\(front\\)\nalert: File error.\n")
    message(FATAL_ERROR "the run did not go on after the file error:\n${out}")
endif()
