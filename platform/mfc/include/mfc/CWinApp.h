// CWinApp: the application object a plug-in constructs once at library load. It becomes the
// application of its module's state, whose name titles the framework's message boxes.
#pragma once

#include "mfc/CString.h"

class CWinApp {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The name given, else the module's library file name without folder and extension.
    LPCTSTR m_pszAppName;
};

// The application of the current module state, null before one is constructed and after it is
// destroyed.
CWinApp* AfxGetApp();
