// Tarnwick's submenu "HLVN:Halvorn" in the menu the plug-ins share, "HLVN:Halvorn Plug-Ins",
// which is made before "Help" when no plug-in made it yet.
#pragma once

// Without a menu bar nothing is built; a raise of the host abandons the rest silently.
void TrapBuildMenus();
