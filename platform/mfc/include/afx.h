// The MFC stand-in's core header: Windows, 8-bit CString and the string collections.
#pragma once

#include <windows.h>

#include "mfc/AfxFunctions.h"
#include "mfc/AfxModuleState.h"
#include "mfc/CBitmap.h"
#include "mfc/CBitmapButton.h"
#include "mfc/CBrush.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CDC.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CFont.h"
#include "mfc/CImageList.h"
#include "mfc/CListBox.h"
#include "mfc/CListCtrl.h"
#include "mfc/CMenu.h"
#include "mfc/CSliderCtrl.h"
#include "mfc/CStatic.h"
#include "mfc/CString.h"
#include "mfc/CStringArray.h"
#include "mfc/CTabCtrl.h"
#include "mfc/CToolTipCtrl.h"
#include "mfc/CTreeCtrl.h"
#include "mfc/CWnd.h"
