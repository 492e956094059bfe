// Brevolt's application object: one instance from library load to library unload.
#pragma once

#include <afxwin.h>

class CKelvostPIApp : public CWinApp {
public:
    CKelvostPIApp();
    ~CKelvostPIApp() override;
};

extern CKelvostPIApp g_ScreenApp;
