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

# Runs plughost as run_script_in_root does, for a script meant to fail: fails the test when the
# run succeeds or takes over a minute; what the run printed goes into the variable named by
# PRINTED and its failure into that named by FAILED.
function(run_failing_script_in_root plughost script root printed failed)
    file(COPY ${script} DESTINATION ${root}/run)
    get_filename_component(name ${script} NAME)
    execute_process(COMMAND ${plughost} ${ARGN} --script ${root}/run/${name}
        WORKING_DIRECTORY ${root}/run RESULT_VARIABLE ran OUTPUT_VARIABLE out
        ERROR_VARIABLE err TIMEOUT 60)
    message("${out}${err}")
    if(ran EQUAL 0)
        message(FATAL_ERROR "the run did not fail")
    endif()
    set(${printed} "${out}" PARENT_SCOPE)
    set(${failed} "${err}" PARENT_SCOPE)
endfunction()

# Runs plughost without plug-ins to rewrite every page's content of the PDF IN and save it as
# OUT; its exit code goes into the variable named by RESULT and what it printed, shown, into the
# one named by PRINTED.
function(rewrite_content plughost in out result printed)
    execute_process(COMMAND ${plughost} --no-plugins --open ${in} --rewrite-content
        --save-as ${out} RESULT_VARIABLE ran OUTPUT_VARIABLE text ERROR_VARIABLE text)
    message("${text}")
    set(${result} "${ran}" PARENT_SCOPE)
    set(${printed} "${text}" PARENT_SCOPE)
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

# Writes ROOT's registry with the value naming the screening server's folder, C:\Pelmora\bin.
function(register_screen_server root)
    string(HEX "HKEY_LOCAL_MACHINE\\Software\\Halvorn\\Pelmora" key)
    string(HEX "Directory" name)
    string(HEX "C:\\Pelmora\\bin" value)
    file(WRITE ${root}/registry.dat "K ${key}\nV ${name} 1 ${value}00\n")
endfunction()

# Installs the stand-in screening server in ROOT: the registry value naming its folder, and a
# program that writes a ready status with the dot-type sections DOT_TYPES (printf text) into its
# working folder, as the real server writes its tables.
function(install_screen_server root dot_types)
    file(MAKE_DIRECTORY ${root}/C/Pelmora/temp)
    register_screen_server(${root})
    file(WRITE ${root}/server/Brisquelle.exe
        "#!/bin/sh\nprintf '[Connection]\\nStatus=1\\n${dot_types}' > screen.ini\n")
    file(COPY ${root}/server/Brisquelle.exe DESTINATION ${root}/C/Pelmora/bin
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# The objects of the PDF at PATH as qpdf's JSON, into the variable named by OUT; a file qpdf
# cannot read fails the test.
function(read_pdf_json qpdf path out)
    execute_process(COMMAND ${qpdf} --json=2 --json-key=qpdf ${path}
        RESULT_VARIABLE read OUTPUT_VARIABLE json ERROR_VARIABLE problems)
    if(NOT read EQUAL 0)
        message(FATAL_ERROR "qpdf could not read ${path}: ${problems}")
    endif()
    set(${out} "${json}" PARENT_SCOPE)
endfunction()

# Fails the test, showing the output, unless the output matches the regular expression.
function(expect_output out expected)
    if(NOT out MATCHES "${expected}")
        message(FATAL_ERROR "the output does not match\n  ${expected}\nit is:\n${out}")
    endif()
endfunction()
