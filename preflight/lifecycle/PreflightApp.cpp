/*
 * Defines the single global application object, with default construction and destruction.
 */
#include "PreflightApp.h"

CTarvospectApp theApp;

CTarvospectApp::CTarvospectApp() = default;

CTarvospectApp::~CTarvospectApp() = default;
