# The skeleton is compiled into each plug-in: the start-up protocol into all three, the menu
# and toolbar helpers and the INI class into Tarnwick and Brevolt only.
set(SKELETON_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SKELETON_PROTOCOL_SOURCES
)
set(SKELETON_UI_SOURCES
)
set(SKELETON_INI_SOURCES
)
