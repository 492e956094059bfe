# Runs .ci/fuzz (SCRIPT) over a build folder in WORK whose two stand-in fuzz programs print
# what libFuzzer prints: "quick" runs all the inputs it is asked for, "slow" stops after 10,
# as a program stopped by its time limit does. With fixed inputs the run must fail naming
# "slow" alone, each program having been given the fixed seed, its count and its own options;
# with a count "slow" reaches, it must pass.
# WORK may be given relative to the working folder.
get_filename_component(WORK "${WORK}" ABSOLUTE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tools/fuzz ${WORK}/seeds)
foreach(name quick slow)
    file(WRITE ${WORK}/stand-in/${name}_fuzz "#!/bin/sh
echo \"$*\" > ${WORK}/${name}.args
runs=0
for arg in \"$@\"; do
    case $arg in -runs=*) runs=\${arg#-runs=} ;; esac
done
[ ${name} = slow ] && [ $runs -gt 10 ] && runs=10
echo \"stat::number_of_executed_units: $runs\"
")
    file(COPY ${WORK}/stand-in/${name}_fuzz DESTINATION ${WORK}/tools/fuzz
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

function(run_fuzz list expect_failure expect)
    file(WRITE ${WORK}/tools/fuzz/fuzz-programs.txt "${list}")
    execute_process(COMMAND bash ${SCRIPT} ${WORK} 5 2 fixed
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${out}")
    if(expect_failure AND failed EQUAL 0)
        message(FATAL_ERROR "the run passed although a program fell short of its count")
    endif()
    if(NOT expect_failure AND NOT failed EQUAL 0)
        message(FATAL_ERROR "the run failed although every program ran its count")
    endif()
    if(NOT out MATCHES "${expect}")
        message(FATAL_ERROR "the output does not match ${expect}")
    endif()
endfunction()

run_fuzz("quick 40 -max_len=99 ${WORK}/seeds\nslow 50 ${WORK}/seeds\n" TRUE
    "=== slow stopped after 10 of its 50 inputs")
file(READ ${WORK}/quick.args args)
if(NOT args MATCHES "-seed=1 -runs=40 .*-max_len=99 ${WORK}/seeds")
    message(FATAL_ERROR "quick was not given its seed, count and options: ${args}")
endif()
if(out MATCHES "=== quick")
    message(FATAL_ERROR "quick is named although it ran its count")
endif()
run_fuzz("quick 40 ${WORK}/seeds\nslow 10 ${WORK}/seeds\n" FALSE "slow: 10 executions, exit 0")
