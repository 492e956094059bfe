# Runs plughost on a script copied into ROOT/run, in that folder, with any further arguments
# as plughost's options, and fails the test when the run fails; the run's output goes into the
# variable named by OUT.
function(run_script_in_root plughost script root out)
    file(COPY ${script} DESTINATION ${root}/run)
    get_filename_component(name ${script} NAME)
    execute_process(COMMAND ${plughost} ${ARGN} --script ${root}/run/${name}
        WORKING_DIRECTORY ${root}/run RESULT_VARIABLE ran OUTPUT_VARIABLE printed
        ERROR_VARIABLE err)
    message("${printed}${err}")
    if(NOT ran EQUAL 0)
        message(FATAL_ERROR "plughost failed: ${ran}")
    endif()
    set(${out} "${printed}" PARENT_SCOPE)
endfunction()

# Empties the run's Win32 root (HALVORN_WIN32_ROOT) and makes its run folder; the root's path
# goes into the variable named by OUT.
function(fresh_script_root out)
    set(root $ENV{HALVORN_WIN32_ROOT})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/run)
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# Writes the fixture KIND into PATH with makefixture, failing the test when it cannot.
function(make_fixture makefixture kind path)
    execute_process(COMMAND ${makefixture} ${kind} ${path} RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "makefixture failed: ${made}")
    endif()
endfunction()

# Fails the test, showing the output, unless the output matches the regular expression.
function(expect_output out expected)
    if(NOT out MATCHES "${expected}")
        message(FATAL_ERROR "the output does not match\n  ${expected}\nit is:\n${out}")
    endif()
endfunction()
