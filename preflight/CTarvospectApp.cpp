/*
 * Defines the global application object theApp, with default construction and destruction.
 */
#include "CTarvospectApp.h"

CTarvospectApp theApp;

CTarvospectApp::CTarvospectApp() = default;

CTarvospectApp::~CTarvospectApp() = default;
