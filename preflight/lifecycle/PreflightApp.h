// Osmundel's application object: one instance from library load to library unload.
#pragma once

#include <afxwin.h>

class CTarvospectApp : public CWinApp {
public:
    CTarvospectApp();
    ~CTarvospectApp() override;
};

extern CTarvospectApp theApp;
