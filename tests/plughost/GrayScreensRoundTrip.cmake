# Brevolt end to end on the bundled sample: runs SCRIPT with plughost, on the virtual
# clock, in a fresh Win32 root
# (HALVORN_WIN32_ROOT) where a stand-in screening server answers "ready" with one dot type, then
# reads the saved files' objects with qpdf: the screened file carries a halftone and a page
# marker, the file saved after the manager deleted the screens carries neither.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
install_screen_server(${root} "[DotTypeList]\\nDotTypeCount=1\\n[DotType0]\\nScreeningFamily=Round\\nID=1\\n")

file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out --virtual-clock)
if(NOT out MATCHES "row 0: \"1\" \\| \"Object1\" \\| \"Object\"" OR
   NOT out MATCHES "row 0: \"\" \\| \"Gray\" \\| \"Round\" \\| \"45.0\"")
    message(FATAL_ERROR "the manager did not list the Gray-mode object")
endif()

# The number of the file's objects that hold a key.
function(count_key file key out)
    read_pdf_json(${QPDF} ${root}/run/${file} json)
    string(REGEX MATCHALL "\"/${key}\":" found "${json}")
    list(LENGTH found count)
    set(${out} ${count} PARENT_SCOPE)
endfunction()

foreach(key HT KV_HasHalfTone KV_Info)
    count_key(gray-screened.pdf ${key} screened)
    count_key(gray-unscreened.pdf ${key} unscreened)
    if(screened EQUAL 0)
        message(FATAL_ERROR "gray-screened.pdf holds no /${key}")
    endif()
    if(NOT unscreened EQUAL 0)
        message(FATAL_ERROR "gray-unscreened.pdf still holds /${key} (${unscreened} times)")
    endif()
endforeach()
