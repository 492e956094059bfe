/*
 * Defines the one global application object, with a default constructor and destructor.
 */
#include "CTarnwickApp.h"

CTarnwickApp theApp;

CTarnwickApp::CTarnwickApp() = default;

CTarnwickApp::~CTarnwickApp() = default;
