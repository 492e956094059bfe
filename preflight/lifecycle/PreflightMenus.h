// Osmundel's menus and toolbar buttons, made once at init in the language of the settings and
// never released.
#pragma once

void InstallPreflightMenus();
void InstallPreflightToolbar();
