# Runs a plughost script from ${root}/run, copied there beside the files it opens, and prints
# what the run printed; a failed run fails the entry. The run's output is left in `out`.
function(run_script_in_root root script)
    file(COPY ${script} DESTINATION ${root}/run)
    get_filename_component(name ${script} NAME)
    execute_process(COMMAND ${PLUGHOST} --script ${root}/run/${name}
        WORKING_DIRECTORY ${root}/run RESULT_VARIABLE ran OUTPUT_VARIABLE output
        ERROR_VARIABLE err)
    message("${output}${err}")
    if(NOT ran EQUAL 0)
        message(FATAL_ERROR "plughost failed: ${ran}")
    endif()
    set(out "${output}" PARENT_SCOPE)
endfunction()
