# Makes a fresh Win32 root for plughost in ROOT: the screening server's folder is in the
# registry, its program is missing, and its status file still says "ready" from an earlier run.
file(REMOVE_RECURSE ${ROOT})
string(HEX "HKEY_LOCAL_MACHINE\\Software\\Halvorn\\Pelmora" key)
string(HEX "Directory" name)
string(HEX "C:\\Pelmora\\bin" value)
file(WRITE ${ROOT}/registry.dat "K ${key}\nV ${name} 1 ${value}00\n")
file(WRITE ${ROOT}/C/Pelmora/bin/screen.ini "[Connection]\nStatus=1\n")
