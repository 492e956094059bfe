// Brevolt's commands that need no gate: the object dialogs on the picks, the about box, and
// showing or hiding the toolbar "Halvorn Dovrane". Execute procedures; the client data is not
// read.
#pragma once

#include "host/Host.h"

void ObjectGroupSettingsExecute(void* clientData);
void AddToGroupExecute(void* clientData);
void ObjectPropertiesExecute(void* clientData);
// The about box stays until clicked; the splash flag is left as it was found.
void ScreenAboutExecute(void* clientData);
void ShowScreenToolbarExecute(void* clientData);
void HideScreenToolbarExecute(void* clientData);
