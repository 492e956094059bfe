# Brevolt end to end on a file whose stored screens hold numbers the host cannot hold: the
# bundled sample is screened with plughost (the setup script beside SCRIPT), its halftone's
# numbers are replaced in the text of a QDF copy (integers beyond 32 bits, reals beyond the
# integers and beyond a float), and SCRIPT opens the manager on that file, applies and saves.
# The manager lists the damaged values as "--" and every other as it was; the saved file holds
# every screen, with the values typed for the damaged ones and none of the damaged numbers.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HalftoneInfo.cmake)
fresh_script_root(root)
install_screen_server(${root} "[DotTypeList]\\nDotTypeCount=1\\n[DotType0]\\nScreeningFamily=Round\\nID=1\\n")

file(COPY ${SAMPLE} DESTINATION ${root}/run)
get_filename_component(scripts ${SCRIPT} DIRECTORY)
run_script_in_root(${PLUGHOST} ${scripts}/out-of-range-screens-setup.script ${root} setup)

get_filename_component(qpdf_folder ${QPDF} DIRECTORY)
find_program(FIX_QDF fix-qdf HINTS ${qpdf_folder} REQUIRED)
execute_process(COMMAND ${QPDF} --qdf --object-streams=disable ${root}/run/screened.pdf
    ${root}/run/screened.qdf RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "qpdf could not write the QDF copy")
endif()
file(READ ${root}/run/screened.qdf text)

# Replaces one run of keys of a screen's "KV_Info", found by its angle, exactly once.
function(damage before after)
    string(FIND "${text}" "${before}" at)
    string(FIND "${text}" "${before}" last REVERSE)
    if(at EQUAL -1 OR NOT at EQUAL last)
        message(FATAL_ERROR "the screened file holds \"${before}\" ${at} ${last}")
    endif()
    string(REPLACE "${before}" "${after}" changed "${text}")
    set(text "${changed}" PARENT_SCOPE)
endfunction()

set(huge "1000000000000000000000000000000.0")
set(beyond_float "-100000000000000000000000000000000000000000.0")
# Cyan (15), Magenta (45), Yellow (90), the default (75, then its curves).
damage("/KV_Angle 15.0\n  /KV_Freq 175\n  /KV_Level 1024"
       "/KV_Angle 15.0\n  /KV_Freq 175\n  /KV_Level 99999999999")
damage("/KV_Angle 45.0\n" "/KV_Angle ${beyond_float}\n")
damage("/KV_Angle 90.0\n  /KV_Freq 175\n" "/KV_Angle 90.0\n  /KV_Freq ${huge}\n")
damage("/KV_IsSpotUseDefault false\n  /KV_Level 1024"
       "/KV_IsSpotUseDefault false\n  /KV_Level -99999999999")
# Black and Varnish (75, then the frequency) get a cell size far beyond the integers.
string(REPLACE "/KV_Angle 75.0\n  /KV_Freq" "/KV_Angle 75.0\n  /KV_Cell ${huge}\n  /KV_Freq"
       text "${text}")
file(WRITE ${root}/run/out-of-range.qdf "${text}")
execute_process(COMMAND ${FIX_QDF} ${root}/run/out-of-range.qdf
    OUTPUT_FILE ${root}/run/out-of-range.pdf RESULT_VARIABLE fixed)
if(NOT fixed EQUAL 0)
    message(FATAL_ERROR "fix-qdf could not mend the damaged copy")
endif()

run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)
foreach(row
        "row 0: \"\" \\| \"Cyan\" \\| \"Round\" \\| \"15.0\" \\| \"175\" \\| \"--\" \\| \"--\""
        "row 1: \"\" \\| \"Magenta\" \\| \"Round\" \\| \"--\" \\| \"175\" \\| \"1024\" \\| \"--\""
        "row 2: \"\" \\| \"Yellow\" \\| \"Round\" \\| \"90.0\" \\| \"--\" \\| \"1024\" \\| \"--\""
        "row 3: \"\" \\| \"Black\" \\| \"Round\" \\| \"75.0\" \\| \"175\" \\| \"1024\" \\| \"--\""
        "row 5: \"\" \\| \"Default spot\" \\| \"Round\" \\| \"75.0\" \\| \"175\" \\| \"--\" \\| \"--\"")
    if(NOT out MATCHES "${row}")
        message(FATAL_ERROR "the manager does not list ${row}")
    endif()
endforeach()
if(out MATCHES "Wrong object type")
    message(FATAL_ERROR "the host raised an error")
endif()

read_halftone(${QPDF} ${root}/run/applied.pdf objects halftone)
foreach(colorant_keys
        "Cyan|/KV_Angle=15.0;/KV_Freq=175;/KV_Level=2048;/KV_ScreenType=1;"
        "Magenta|/KV_Angle=30.0;/KV_Freq=175;/KV_Level=1024;/KV_ScreenType=1;"
        "Yellow|/KV_Angle=90.0;/KV_Freq=150;/KV_Level=1024;/KV_ScreenType=1;"
        "Black|/KV_Angle=75.0;/KV_Freq=175;/KV_Level=1024;/KV_ScreenType=1;"
        "Varnish|/KV_Angle=75.0;/KV_Freq=175;/KV_Level=1024;/KV_ScreenType=1;"
        "Default|/KV_Angle=75.0;")
    string(REPLACE "|" ";" parts "${colorant_keys}")
    list(GET parts 0 colorant)
    string(REPLACE "${colorant}|" "" expected "${colorant_keys}")
    screen_info("${objects}" "${halftone}" ${colorant} info)
    message("${colorant} KV_Info: ${info}")
    string(FIND "${info}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the ${colorant} KV_Info lacks ${expected}")
    endif()
    if(info MATCHES "KV_Cell|99999999999|100000000000")
        message(FATAL_ERROR "the ${colorant} KV_Info keeps a damaged number: ${info}")
    endif()
endforeach()
screen_info("${objects}" "${halftone}" Default default)
foreach(expected "/KV_Freq=175;" "/KV_GoupName=/Object1;" "/KV_Level=512;")
    string(FIND "${default}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the Default KV_Info lacks ${expected}")
    endif()
endforeach()
