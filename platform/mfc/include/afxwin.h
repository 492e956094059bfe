// The MFC stand-in's window-level header: the core header and the application object.
#pragma once

#include <afx.h>

#include "mfc/CWinApp.h"
