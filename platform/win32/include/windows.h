// The Win32 stand-in: one header for plug-in code, as on Windows.
#pragma once

#include "win32/WinDef.h"
#include "win32/WinError.h"
#include "win32/WinFiles.h"
#include "win32/WinHooks.h"
#include "win32/WinMemory.h"
#include "win32/WinMessageBox.h"
#include "win32/WinGdi.h"
#include "win32/WinResources.h"
#include "win32/WinProcess.h"
#include "win32/WinProfile.h"
#include "win32/WinReg.h"
#include "win32/WinText.h"
#include "win32/WinTime.h"
#include "win32/WinTypes.h"
#include "win32/WinUser.h"
