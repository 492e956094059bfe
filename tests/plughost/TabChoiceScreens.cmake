# Brevolt end to end on the bundled sample: runs SCRIPT with plughost in a fresh Win32 root where
# a stand-in screening server offers "Round" and the second-order FM dot type, then reads the
# saved file with qpdf: the Cyan screen chosen by Tab carries the dot type's defaults and the
# ruling's dot sizes in its "KV_Info", and no angle.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HalftoneInfo.cmake)
fresh_script_root(root)
install_screen_server(${root} "[DotTypeList]\\nDotTypeCount=2\\n[DotType0]\\nScreeningFamily=Round\\nID=1\\n[DotType1]\\nScreeningFamily=OstakFM (Second-Order)\\nID=29\\n")

file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)

read_halftone(${QPDF} ${root}/run/tab-screened.pdf objects halftone)

screen_info("${objects}" "${halftone}" Cyan cyan)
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
screen_info("${objects}" "${halftone}" Magenta magenta)
string(FIND "${magenta}" "/KV_Angle=45.0;" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the Magenta KV_Info lacks its angle 45: ${magenta}")
endif()
