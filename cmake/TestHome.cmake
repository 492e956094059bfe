# Run with cmake -P. STEP=prepare makes HOME_FOLDER empty and read-only and makes ROOTS_FOLDER
# (each run of an entry makes and removes a root of its own there, so a run in progress keeps
# its roots); STEP=check fails when anything was written into HOME_FOLDER since.
if(STEP STREQUAL "prepare")
    if(EXISTS ${HOME_FOLDER})
        file(CHMOD_RECURSE ${HOME_FOLDER} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
             OWNER_EXECUTE)
        file(REMOVE_RECURSE ${HOME_FOLDER})
    endif()
    file(MAKE_DIRECTORY ${HOME_FOLDER} ${ROOTS_FOLDER})
    file(CHMOD ${HOME_FOLDER} PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
elseif(STEP STREQUAL "check")
    file(GLOB_RECURSE written LIST_DIRECTORIES true "${HOME_FOLDER}/*")
    if(written)
        list(JOIN written "\n  " listed)
        message(FATAL_ERROR "tests wrote into the home folder ${HOME_FOLDER}:\n  ${listed}")
    endif()
else()
    message(FATAL_ERROR "STEP must be prepare or check")
endif()
