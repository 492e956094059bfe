#include "mfc/CWinApp.h"

namespace {

CWinApp* g_moduleApp = nullptr;

} // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {
    g_moduleApp = this;
}

CWinApp::~CWinApp() {
    if (g_moduleApp == this)
        g_moduleApp = nullptr;
}

CWinApp* AfxGetApp() {
    return g_moduleApp;
}
