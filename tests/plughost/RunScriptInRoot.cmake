# Runs plughost on a script copied into ROOT/run, in that folder, and fails the test when the
# run fails; the run's output goes into the variable named by OUT.
function(run_script_in_root plughost script root out)
    file(COPY ${script} DESTINATION ${root}/run)
    get_filename_component(name ${script} NAME)
    execute_process(COMMAND ${plughost} --script ${root}/run/${name}
        WORKING_DIRECTORY ${root}/run RESULT_VARIABLE ran OUTPUT_VARIABLE printed
        ERROR_VARIABLE err)
    message("${printed}${err}")
    if(NOT ran EQUAL 0)
        message(FATAL_ERROR "plughost failed: ${ran}")
    endif()
    set(${out} "${printed}" PARENT_SCOPE)
endfunction()
