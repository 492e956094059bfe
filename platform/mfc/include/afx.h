// The MFC stand-in's core header: Windows, 8-bit CString and the string collections.
#pragma once

#include <windows.h>

#include "mfc/AfxFunctions.h"
#include "mfc/CDC.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/CStringArray.h"
#include "mfc/CWnd.h"
