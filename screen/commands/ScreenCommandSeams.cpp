/*
 * Defines the step pointers. All are null at load, so every step counts as missing until the part
 * that provides it stores its function here.
 */
#include "ScreenCommandSeams.h"

void (*g_pfnScanDocumentScreens)(HostDocView view) = nullptr;
void (*g_pfnShowAboutKelvostDlg)() = nullptr;
ScreenViewDialogProc g_pfnShowKelvostManagerDlg = nullptr;
ScreenViewDialogProc g_pfnShowKelvostPreferenceDlg = nullptr;
ScreenViewDialogProc g_pfnShowObjectOrGroupDlg = nullptr;
ScreenViewDialogProc g_pfnShowAddToGoupDlg = nullptr;
ScreenViewDialogProc g_pfnShowObjectsAttributeDlg = nullptr;
