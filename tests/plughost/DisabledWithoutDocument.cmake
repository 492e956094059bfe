# Commands of a document chosen with no document open: each run fails naming the line, the
# disabled command and the reason, and the line after it writes nothing.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
foreach(line "button HLVN:XPointerTool" "menu Kelvost:Manager" "menu HLVN:Zones")
    file(WRITE ${root}/run/disabled.script "${line}\nprint tool\n")
    execute_process(COMMAND ${PLUGHOST} --script ${root}/run/disabled.script
        WORKING_DIRECTORY ${root}/run RESULT_VARIABLE ran OUTPUT_VARIABLE printed
        ERROR_VARIABLE failed)
    string(REGEX REPLACE " .*" "" verb "${line}")
    string(REGEX REPLACE "^[a-z]+ " "" name "${line}")
    if(verb STREQUAL "menu")
        set(verb "menu item")
    endif()
    if(ran EQUAL 0 OR printed MATCHES "active tool")
        message(FATAL_ERROR "${line}: the run went on:\n${printed}${failed}")
    endif()
    expect_output("${failed}"
        "^plughost: line 1 \\([a-z]+\\): the ${verb} ${name} is disabled: no document is open\n$")
endforeach()
