# Brevolt end to end on the bundled sample: runs SCRIPT with plughost, on the virtual
# clock, in a fresh Win32 root
# (HALVORN_WIN32_ROOT) where a stand-in screening server answers "ready" with one dot type, then
# reads the saved files' objects with qpdf: the screened file carries a halftone and a page
# marker, the file saved after the manager deleted the screens carries neither.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
file(MAKE_DIRECTORY ${root}/C/Pelmora/temp)

string(HEX "HKEY_LOCAL_MACHINE\\Software\\Halvorn\\Pelmora" key)
string(HEX "Directory" name)
string(HEX "C:\\Pelmora\\bin" value)
file(WRITE ${root}/registry.dat "K ${key}\nV ${name} 1 ${value}00\n")
# The server program writes its status file, with its tables, into its working folder.
file(WRITE ${root}/server/Brisquelle.exe "#!/bin/sh\nprintf '[Connection]\\nStatus=1\\n"
    "[DotTypeList]\\nDotTypeCount=1\\n[DotType0]\\nScreeningFamily=Round\\nID=1\\n' > screen.ini\n")
file(COPY ${root}/server/Brisquelle.exe DESTINATION ${root}/C/Pelmora/bin
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out --virtual-clock)
if(NOT out MATCHES "row 0: \"1\" \\| \"Object1\" \\| \"Object\"" OR
   NOT out MATCHES "row 0: \"\" \\| \"Gray\" \\| \"Round\" \\| \"45.0\"")
    message(FATAL_ERROR "the manager did not list the Gray-mode object")
endif()

# The number of the file's objects that hold a key.
function(count_key file key out)
    execute_process(COMMAND ${QPDF} --json=2 --json-key=qpdf ${root}/run/${file}
        RESULT_VARIABLE read OUTPUT_VARIABLE json ERROR_VARIABLE problems)
    if(NOT read EQUAL 0)
        message(FATAL_ERROR "qpdf could not read ${file}: ${problems}")
    endif()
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
