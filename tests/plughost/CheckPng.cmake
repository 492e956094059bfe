# Run with cmake -P: fails unless FILE is a PNG; removes it, so the next run writes it anew.
if(NOT EXISTS ${FILE})
    message(FATAL_ERROR "${FILE} was not written")
endif()
file(READ ${FILE} signature LIMIT 8 HEX)
file(REMOVE ${FILE})
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${FILE} is not a PNG")
endif()
