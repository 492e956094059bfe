# Brevolt's server gate with the virtual clock, in a fresh Win32 root where the screening
# server's folder is in the registry, its program is missing, and its status file still says
# "ready" from an earlier run: the plug-in tells the operator it cannot reach the server and the
# tool does not become active.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
register_screen_server(${root})
file(WRITE ${root}/C/Pelmora/bin/screen.ini "[Connection]\nStatus=1\n")
file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out --virtual-clock)
expect_output("${out}" "box \"Note\": Cannot connect to Stelvar server, please make sure the server is running! -> 1\nactive tool: Hand\n$")
