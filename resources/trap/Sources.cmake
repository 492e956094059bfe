# Tarnwick's resource tables, compiled into the plug-in with its code.
set(TARNWICK_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TARNWICK_RESOURCE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InkAndPreferencesTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpottingZonesResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrapSettingsTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrapStringTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrapUiPictures.cpp)
