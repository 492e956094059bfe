// Tarnwick's two toolbars, "Halvorn View Panel" and "Halvorn Trap Spotting", found or made.
#pragma once

// Built only when the host allows editing.
void TrapBuildToolbars();
