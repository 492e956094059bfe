# Runs the script in a fresh folder of the entry's Win32 root with the sample next to it, so that
# the PDF it saves is opened again from there, and prints what the run printed.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out)
