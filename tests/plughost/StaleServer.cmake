# Brevolt's server gate with the virtual clock, in a fresh Win32 root where the screening
# server's folder is in the registry, its program is missing, and its status file still says
# "ready" from an earlier run: the plug-in tells the operator it cannot reach the server and the
# tool does not become active.
include(${CMAKE_CURRENT_LIST_DIR}/RunScriptInRoot.cmake)
fresh_script_root(root)
string(HEX "HKEY_LOCAL_MACHINE\\Software\\Halvorn\\Pelmora" key)
string(HEX "Directory" name)
string(HEX "C:\\Pelmora\\bin" value)
file(WRITE ${root}/registry.dat "K ${key}\nV ${name} 1 ${value}00\n")
file(WRITE ${root}/C/Pelmora/bin/screen.ini "[Connection]\nStatus=1\n")
file(COPY ${SAMPLE} DESTINATION ${root}/run)
run_script_in_root(${PLUGHOST} ${SCRIPT} ${root} out --virtual-clock)
expect_output("${out}" "box \"Note\": Cannot connect to Stelvar server, please make sure the server is running! -> 1\nactive tool: Hand\n$")
