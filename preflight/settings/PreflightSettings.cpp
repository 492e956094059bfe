/*
 * Defines the current and pending settings, both starting at the struct's defaults.
 */
#include "PreflightSettings.h"

PreflightSettings g_PreflightSettings;
PreflightSettings g_PendingPreflightSettings;
