// CWinApp, minimal: the application object a plug-in constructs once at library load. It
// keeps the application name and makes itself the module's application; message handling,
// instance set-up and the rest of the class come with the window classes.
#pragma once

#include "mfc/CString.h"

class CWinApp {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    LPCTSTR m_pszAppName; // null when constructed without a name
};

// The module's application object, null before one is constructed and after it is destroyed.
CWinApp* AfxGetApp();
