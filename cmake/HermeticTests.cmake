# Tests run hermetic. HOME is an empty, read-only folder of the build tree that must still be
# empty when the suite ends (the entry test_home_untouched fails otherwise, also where the
# permissions do not stop a write, as for root). Each gtest program makes a Windows root of its
# own in a fresh temporary folder (tests/support/TestMain.cpp); every other ctest entry added
# with hermetic_add_test gets a new one for each run, under its folder of the build tree.
set(HALVORN_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(HALVORN_TEST_ROOTS ${CMAKE_BINARY_DIR}/test-roots)
set(HALVORN_FRESH_ROOT ${CMAKE_CURRENT_LIST_DIR}/FreshRoot.sh)

# add_test(NAME name [IN_ROOT] COMMAND program args...) whose command runs in a Windows root
# made for that run (cmake/FreshRoot.sh) under the entry's folder, so that two ctest runs of one
# build tree never share a root. IN_ROOT runs the command in that root, for a command that
# writes into its working folder: a folder of the build tree would be shared by every run of the
# entry, and by the entries run there beside it. A program that is a target is run from its file,
# as add_test does.
function(hermetic_add_test)
    cmake_parse_arguments(T "IN_ROOT" "NAME" "COMMAND" ${ARGN})
    if(T_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "hermetic_add_test(${T_NAME}): unknown arguments ${T_UNPARSED_ARGUMENTS}"
            " (a working folder of the build tree would be shared by every run: use IN_ROOT)")
    endif()
    list(POP_FRONT T_COMMAND program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    set(where)
    if(T_IN_ROOT)
        set(where --in-root)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${HALVORN_FRESH_ROOT} ${where} ${program} ${T_COMMAND})
endfunction()

# A gtest program: linked with the hermetic main, its tests named without printed parameter
# values (a parameterised suite names its cases with a name generator).
function(hermetic_gtests target)
    target_link_libraries(${target} PRIVATE halvorn_test_main)
    gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES
        ENVIRONMENT "HOME=${HALVORN_TEST_HOME}"
        FIXTURES_REQUIRED test_home)
endfunction()

# Every entry the calling folder added with add_test so far: its HOME, and its folder under the
# build tree (HALVORN_WIN32_ROOT) that hermetic_add_test makes each run's root in.
function(hermetic_test_entries)
    get_property(entries DIRECTORY PROPERTY TESTS)
    foreach(entry IN LISTS entries)
        set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT
            "HOME=${HALVORN_TEST_HOME}" "HALVORN_WIN32_ROOT=${HALVORN_TEST_ROOTS}/${entry}")
        set_property(TEST ${entry} APPEND PROPERTY FIXTURES_REQUIRED test_home)
    endforeach()
endfunction()

# The entries that make the home folder before the tests and check it after them.
function(hermetic_home_checks)
    set(script ${PROJECT_SOURCE_DIR}/cmake/TestHome.cmake)
    set(folders -DHOME_FOLDER=${HALVORN_TEST_HOME} -DROOTS_FOLDER=${HALVORN_TEST_ROOTS})
    add_test(NAME test_home_prepare
        COMMAND ${CMAKE_COMMAND} ${folders} -DSTEP=prepare -P ${script})
    add_test(NAME test_home_untouched
        COMMAND ${CMAKE_COMMAND} ${folders} -DSTEP=check -P ${script})
    set_tests_properties(test_home_prepare PROPERTIES FIXTURES_SETUP test_home)
    set_tests_properties(test_home_untouched PROPERTIES FIXTURES_CLEANUP test_home)
endfunction()

# Fails the configuration when a test program under folder links gtest's own main, which would
# run it without its own Windows root.
function(hermetic_check_programs folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(type STREQUAL "EXECUTABLE" AND "GTest::gtest_main" IN_LIST libraries)
            message(FATAL_ERROR "${target} links GTest::gtest_main: link the test libraries "
                "without it and call hermetic_gtests(${target}) in place of gtest_discover_tests")
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        hermetic_check_programs(${subfolder})
    endforeach()
endfunction()
