/*
 * Defines the single global application object, constructed at library load.
 */
#include "CKelvostPIApp.h"

CKelvostPIApp g_ScreenApp;

CKelvostPIApp::CKelvostPIApp() = default;

CKelvostPIApp::~CKelvostPIApp() = default;
