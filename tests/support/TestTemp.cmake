# The test run's temporary directory: MODE=setup makes it afresh, MODE=cleanup
# removes it and fails when a test left anything in it. Qt's runtime directory
# (runtime-<user>) is expected there and not counted.
if(MODE STREQUAL "setup")
    file(REMOVE_RECURSE "${DIR}")
    file(MAKE_DIRECTORY "${DIR}")
elseif(MODE STREQUAL "cleanup")
    file(GLOB left RELATIVE "${DIR}" "${DIR}/*" "${DIR}/.*")
    list(FILTER left EXCLUDE REGEX "^runtime-")
    file(REMOVE_RECURSE "${DIR}")
    if(left)
        list(JOIN left ", " names)
        message(FATAL_ERROR "Tests left these behind in the temporary directory: ${names}")
    endif()
else()
    message(FATAL_ERROR "MODE must be setup or cleanup")
endif()
