# A document whose first page cannot be decoded, written by the fixture builder, opens in
# plughost: Osmundel reports the page once, shows the results of the pages after it, and the
# operator outlines the first on its page. Runs in a fresh Win32 root (HALVORN_WIN32_ROOT), with
# the file and the script copied next to each other there.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
make_fixture(${MAKEFIXTURE} damaged-first-page ${root}/run/damaged-first-page.pdf)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)
if(NOT out MATCHES "alert: Bad page content.\nalert: Some preflight results could not be read and were left out! Pages: 1\n")
    message(FATAL_ERROR "the damaged page was not reported once:\n${out}")
endif()
if(NOT out MATCHES "damaged-first-page.pdf: 3 page\\(s\\), page 2, zoom 100% \\(front\\)\n")
    message(FATAL_ERROR "the first result's page was not shown:\n${out}")
endif()
string(REGEX MATCHALL "outline [^\n]*" outlines "${out}")
if(NOT outlines MATCHES "^outline [0-9,]+ [0-9,]+ width 2$")
    message(FATAL_ERROR "expected the first result outlined, drew: ${outlines}")
endif()
