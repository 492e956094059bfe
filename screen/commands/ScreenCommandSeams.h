// Steps of Brevolt's commands that other parts of the plug-in provide: the document scan, the
// about box and the dialogs. Each is null until its part fills it in at init; a command whose
// step is missing leaves that step out and changes nothing for it.
#pragma once

#include "host/Host.h"

// Shows a modal dialog for the document view.
typedef void (*ScreenViewDialogProc)(HostDocView view);

// Rebuilds the document's object and group list from the screens stored in it.
extern void (*g_pfnScanDocumentScreens)(HostDocView view);
// The about box, modal: a splash that closes itself while g_bSplashShown is 0, otherwise it
// stays until clicked.
extern void (*g_pfnShowAboutKelvostDlg)();
extern ScreenViewDialogProc g_pfnShowKelvostManagerDlg;
extern ScreenViewDialogProc g_pfnShowKelvostPreferenceDlg;
// The object-or-group dialog on the view's picks, not in new-group mode.
extern ScreenViewDialogProc g_pfnShowObjectOrGroupDlg;
extern ScreenViewDialogProc g_pfnShowAddToGoupDlg;
// The properties of the view's picked objects.
extern ScreenViewDialogProc g_pfnShowObjectsAttributeDlg;
