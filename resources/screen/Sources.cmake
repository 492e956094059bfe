# Brevolt's resource tables, compiled into the plug-in with its code.
set(BREVOLT_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(BREVOLT_RESOURCE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AboutResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AddToGroupResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KelvostSettingsTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ManagerTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectDialogTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenCommandResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenStringTable.cpp)
