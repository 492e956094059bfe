// Tarnwick's application object: one instance from library load to library unload.
#pragma once

#include <afxwin.h>

class CTarnwickApp : public CWinApp {
public:
    CTarnwickApp();
    ~CTarnwickApp() override;
};

extern CTarnwickApp theApp;
