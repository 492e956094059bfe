/*
 * Holds the two group-view hooks, both null until set from elsewhere.
 */
#include "GroupSettingsViewSeam.h"

CDialog* (*g_pfnOpenGroupSettingsView)(CWnd* parent, HostDocView view,
                                       const std::string& group) = nullptr;
void (*g_pfnShowGroupInSettingsView)(CDialog* groupView, const std::string& group) = nullptr;
