/*
 * Registers each constructed app as the static module state's current app, defaulting its name to
 * the module name; destruction clears only its own registration.
 */
#include "mfc/CWinApp.h"

#include "mfc/AfxModuleState.h"

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {
    AFX_MODULE_STATE* state = AfxGetStaticModuleState();
    if (!m_pszAppName)
        m_pszAppName = state->m_lpszModuleName;
    state->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() {
    AFX_MODULE_STATE* state = AfxGetStaticModuleState();
    if (state->m_pCurrentWinApp == this)
        state->m_pCurrentWinApp = nullptr;
}

CWinApp* AfxGetApp() {
    return AfxGetModuleState()->m_pCurrentWinApp;
}
