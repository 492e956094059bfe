/*
 * Free framework functions that read or change the current module state: the application name, the
 * instance and resource handles, and message boxes titled with that name.
 */
#include "mfc/AfxFunctions.h"

#include "mfc/AfxModuleState.h"
#include "mfc/CWinApp.h"

#include "win32/MessageBoxLog.h"

// Prefers the application object's name. It falls back to the module's name when no application
// exists or its name is null.
LPCSTR AfxGetAppName() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_pCurrentWinApp && state->m_pCurrentWinApp->m_pszAppName)
        return state->m_pCurrentWinApp->m_pszAppName;
    return state->m_lpszModuleName;
}

HINSTANCE AfxGetInstanceHandle() {
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE module) {
    AfxGetModuleState()->m_hCurrentResourceHandle = module;
}

// Both arguments are ignored; every lookup answers the current resource handle.
HINSTANCE AfxFindResourceHandle(LPCSTR, LPCSTR) {
    return AfxGetResourceHandle();
}

int AfxMessageBox(LPCSTR text, UINT type) {
    return win32::showMessageBox(GetActiveWindow(), text, nullptr, type, AfxGetAppName());
}

// No main window is tracked, so this always answers null.
CWnd* AfxGetMainWnd() {
    return nullptr;
}
