// The read-only view of a group's separations and curves, opened from the add-to-group dialog.
// The edit-group part of the plug-in provides it; until it fills these in at init, "View"
// opens nothing.
#pragma once

#include "host/Host.h"

#include <afxwin.h>

#include <string>

// Makes the view of the named group on the heap, creates its window owned by the parent and
// shows it. The caller destroys the window and deletes the view.
extern CDialog* (*g_pfnOpenGroupSettingsView)(CWnd* parent, HostDocView view,
                                              const std::string& group);
// The open view shows another group.
extern void (*g_pfnShowGroupInSettingsView)(CDialog* groupView, const std::string& group);
