# Tarnwick end to end on the bundled sample: runs SCRIPT with plughost in a fresh Win32 root,
# then reads the job tickets of the two files it saved with qpdf: after the settings dialog was
# cancelled, each of the three zones keeps the default step limit and the set it was made with.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)

foreach(file arrow.pdf menu.pdf)
    read_pdf_json(${QPDF} ${root}/run/${file} json)
    string(REGEX MATCHALL "\"/SL\": [0-9.]+" limits "${json}")
    string(REGEX MATCHALL "\"/HLVN_Preset\": \"[^\"]*\"" presets "${json}")
    set(expectedLimits "\"/SL\": 0.25;\"/SL\": 0.25;\"/SL\": 0.25")
    set(expectedPresets
        "\"/HLVN_Preset\": \"/Initial\";\"/HLVN_Preset\": \"/Initial\";\"/HLVN_Preset\": \"/Initial\"")
    if(NOT limits STREQUAL expectedLimits OR NOT presets STREQUAL expectedPresets)
        message(FATAL_ERROR "${file}: the zones' step limits are ${limits}, their sets ${presets}")
    endif()
endforeach()
message("both tickets hold the zones' sets as they were made")
