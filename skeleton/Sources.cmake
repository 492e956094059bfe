# The skeleton is compiled into each plug-in: the start-up protocol into all three, the menu
# and toolbar helpers and the INI class into Tarnwick and Brevolt only.
set(SKELETON_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SKELETON_PROTOCOL_SOURCES
    ${SKELETON_DIR}/CosNumbers.cpp
    ${SKELETON_DIR}/GuardedHostCall.cpp
    ${SKELETON_DIR}/HostTableImport.cpp
    ${SKELETON_DIR}/PageContentGuard.cpp
    ${SKELETON_DIR}/PluginMain.cpp
)
set(SKELETON_UI_SOURCES
    ${SKELETON_DIR}/FindOrCreateToolbar.cpp
    ${SKELETON_DIR}/MenuSeparator.cpp
    ${SKELETON_DIR}/NotificationList.cpp
)
# The string-table reader with built-in texts, over MFC's CString.
set(SKELETON_STRING_SOURCES
    ${SKELETON_DIR}/PluginStrings.cpp
)
set(SKELETON_INI_SOURCES
    ${SKELETON_DIR}/CIni.cpp
    ${SKELETON_DIR}/CIniSections.cpp
    ${SKELETON_DIR}/CIniValues.cpp
    ${SKELETON_DIR}/IniHelpers.cpp
    ${SKELETON_DIR}/IniListWriter.cpp
    ${SKELETON_DIR}/IniNumbers.cpp
)
