// Module state: each plug-in links its own copy of this library, so each has its own state (its
// instance, resource module and application). Resource lookups of the framework search the
// module of the current state; AFX_MANAGE_STATE makes a module's state current for a scope.
#pragma once

#include <windows.h>

class CWinApp;

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    CWinApp* m_pCurrentWinApp = nullptr;
    const char* m_lpszModuleName = ""; // the library file name without folder and extension
};

// This module's own state.
AFX_MODULE_STATE* AfxGetStaticModuleState();
// The state made current by the innermost guard, else this module's own.
AFX_MODULE_STATE* AfxGetModuleState();

// Makes a state current and restores the previous one on every way out of its scope.
class AfxModuleStateGuard {
public:
    explicit AfxModuleStateGuard(AFX_MODULE_STATE* state);
    ~AfxModuleStateGuard();
    AfxModuleStateGuard(const AfxModuleStateGuard&) = delete;
    AfxModuleStateGuard& operator=(const AfxModuleStateGuard&) = delete;

private:
    void* previous_;
};

#define AFX_MANAGE_STATE(state) AfxModuleStateGuard afxModuleStateGuard_(state)
