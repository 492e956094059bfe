// The toolbar "Halvorn Dovrane": the two tool buttons, a separator and four command buttons.
#pragma once

#include "host/Host.h"

constexpr int kScreenToolButtonCount = 7;

// The seven buttons, in toolbar order; null until made.
extern HostToolButton g_ScreenToolButtons[kScreenToolButtonCount];

// Loads the six bitmaps, makes the seven buttons and appends them to the toolbar.
void AddScreenToolbarButtons(HostToolBar toolBar);
// Deletes the bitmaps and destroys the buttons that exist.
void RemoveScreenToolbarButtons();
