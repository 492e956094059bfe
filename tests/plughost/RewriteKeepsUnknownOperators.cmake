# plughost --rewrite-content on a page with operators the host does not know
# (makefixture unknown-operators): the regenerated content still holds each of them, with its
# operands, in its place among the elements, and the compatibility section around one.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
make_fixture(${MAKEFIXTURE} unknown-operators ${root}/run/unknown.pdf)
execute_process(COMMAND ${PLUGHOST} --no-plugins --open ${root}/run/unknown.pdf
    --rewrite-content --save-as ${root}/run/rewritten.pdf
    RESULT_VARIABLE rewritten OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rewritten EQUAL 0)
    message(FATAL_ERROR "the rewrite failed: ${rewritten}")
endif()
execute_process(COMMAND ${QPDF} --qdf --object-streams=disable ${root}/run/rewritten.pdf
    ${root}/run/rewritten.qdf RESULT_VARIABLE read ERROR_VARIABLE problems)
if(NOT read EQUAL 0)
    message(FATAL_ERROR "qpdf could not read the rewritten file: ${problems}")
endif()
file(READ ${root}/run/rewritten.qdf text)
# The page's content, from its first element's q to the last operator.
string(REGEX MATCH "0 0 1 1 re.*3 d0x" content "${text}")
set(tokens "0 0 1 1 re" "f" "BX" "/Foo 5 newop" "EX" "1 0 0 rg" "100 100 100 100 re" "f" "3 d0x")
string(REPLACE ";" "\n(.*\n)?" order "${tokens}")
if(NOT content MATCHES "${order}")
    message(FATAL_ERROR "the rewritten content lost or moved an operator:\n${content}")
endif()
