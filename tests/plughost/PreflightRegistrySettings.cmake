# Osmundel started from a registry whose outline width is the text "3" rather than a REG_DWORD:
# the run outlines a result with the default width 2, and unload leaves clean REG_DWORD values
# Language 1, HILTLW 2 and HILTLT 0. Runs plughost in a fresh Win32 root (HALVORN_WIN32_ROOT),
# with the preflight sample and the script copied next to each other there.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)

function(hex text out)
    string(HEX "${text}" value)
    set(${out} ${value} PARENT_SCOPE)
endfunction()
hex("HKEY_CURRENT_USER\\SOFTWARE\\Halvorn\\Tarvospect" key)
hex("HILTLW" width)
hex("3" three)
file(WRITE ${root}/registry.dat "K ${key}\nV ${width} 1 ${three}00\n")

make_fixture(${MAKEFIXTURE} preflight ${root}/run/pf.pdf)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)
string(REGEX MATCHALL "outline [^\n]*" outlines "${out}")
if(NOT outlines OR NOT outlines MATCHES "^outline [0-9,]+ [0-9,]+ width 2$")
    message(FATAL_ERROR "expected one solid outline of width 2, drew: ${outlines}")
endif()

file(READ ${root}/registry.dat stored)
foreach(pair "Language;01000000" "HILTLW;02000000" "HILTLT;00000000")
    list(GET pair 0 name)
    list(GET pair 1 data)
    hex(${name} named)
    if(NOT stored MATCHES "V ${named} 4 ${data}\n")
        message(FATAL_ERROR "${name} is not the REG_DWORD ${data} after unload:\n${stored}")
    endif()
endforeach()
