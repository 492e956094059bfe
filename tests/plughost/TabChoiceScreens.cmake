# Brevolt end to end on the bundled sample: runs SCRIPT with plughost in a fresh Win32 root where
# a stand-in screening server offers "Round" and the second-order FM dot type, then reads the
# saved file with qpdf: the Cyan screen chosen by Tab carries the dot type's defaults and the
# ruling's dot sizes in its "KV_Info", and no angle.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
install_screen_server(${root} "[DotTypeList]\\nDotTypeCount=2\\n[DotType0]\\nScreeningFamily=Round\\nID=1\\n[DotType1]\\nScreeningFamily=OstakFM (Second-Order)\\nID=29\\n")

file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)

execute_process(COMMAND ${QPDF} --json=2 --json-key=qpdf ${root}/run/tab-screened.pdf
    RESULT_VARIABLE read OUTPUT_VARIABLE json ERROR_VARIABLE problems)
if(NOT read EQUAL 0)
    message(FATAL_ERROR "qpdf could not read tab-screened.pdf: ${problems}")
endif()
string(JSON objects GET "${json}" qpdf 1)

# A value of the file's JSON, an indirect reference "N G R" followed to the object's value.
function(resolve value out)
    if(value MATCHES "^[0-9]+ [0-9]+ R$")
        string(JSON value GET "${objects}" "obj:${value}" value)
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The type 5 halftone that the screens were written into.
string(JSON count LENGTH "${objects}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON member MEMBER "${objects}" ${index})
    string(JSON type ERROR_VARIABLE none GET "${objects}" "${member}" value "/HalftoneType")
    if(type EQUAL 5)
        string(JSON halftone GET "${objects}" "${member}" value)
    endif()
endforeach()
if(NOT halftone)
    message(FATAL_ERROR "tab-screened.pdf holds no type 5 halftone")
endif()

# The "KV_Info" of a colorant's screen, as "key=value;" pairs.
function(screen_info colorant out)
    string(JSON screen ERROR_VARIABLE missing GET "${halftone}" "/${colorant}")
    if(missing)
        message(FATAL_ERROR "the halftone has no screen for ${colorant}")
    endif()
    resolve("${screen}" screen)
    string(JSON info GET "${screen}" "/KV_Info")
    resolve("${info}" info)
    string(JSON keys LENGTH "${info}")
    math(EXPR last "${keys} - 1")
    set(pairs "")
    foreach(index RANGE ${last})
        string(JSON key MEMBER "${info}" ${index})
        string(JSON value GET "${info}" "${key}")
        string(APPEND pairs "${key}=${value};")
    endforeach()
    set(${out} "${pairs}" PARENT_SCOPE)
endfunction()

screen_info(Cyan cyan)
message("Cyan KV_Info: ${cyan}")
foreach(expected "/KV_ScreenType=29;" "/KV_FMAMType=4;" "/KV_LowD=25.0;" "/KV_HighD=28.0;")
    string(FIND "${cyan}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the Cyan KV_Info lacks ${expected}")
    endif()
endforeach()
string(FIND "${cyan}" "/KV_Angle=" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "the Cyan KV_Info still holds an angle")
endif()
# The Magenta row was left as it opened.
screen_info(Magenta magenta)
string(FIND "${magenta}" "/KV_Angle=45.0;" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the Magenta KV_Info lacks its angle 45: ${magenta}")
endif()
