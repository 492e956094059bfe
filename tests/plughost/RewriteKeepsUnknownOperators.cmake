# plughost --rewrite-content on pages with operators the host does not know
# (makefixture unknown-operators): the regenerated content still holds each of them, with its
# operands, in its place among the elements, and the compatibility section around one whole;
# one between two changes of the matrix stays between them.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
make_fixture(${MAKEFIXTURE} unknown-operators ${root}/run/unknown.pdf)
rewrite_content(${PLUGHOST} ${root}/run/unknown.pdf ${root}/run/rewritten.pdf rewritten out)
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
# The compatibility section comes back as it stood, and the operator between the matrices stays
# between them.
foreach(run "BX\n1 0 0 rg\n/Foo 5 newop\nEX\n" "1 0 0 1 50 50 cm\n/X 1 newop\n2 0 0 2 0 0 cm\n")
    string(FIND "${text}" "${run}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the rewritten content does not hold, in one piece:\n${run}\n${text}")
    endif()
endforeach()
