// Dialog boxes: creation from templates, modal and modeless runs, the dialog manager's keyboard
// handling and the helpers that read and set dialog items.
#pragma once

#include "win32/WinControls.h"
#include "win32/WinKeyboard.h"

typedef INT_PTR (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// Byte offsets of pointer-sized slots, eight apart: the message result, the dialog procedure and a
// free user value.
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16
#define DLGWINDOWEXTRA 30

#define DS_MODALFRAME 0x80L
#define DS_SETFONT 0x40L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L

// Both messages sit at the bottom of the WM_USER range, so a dialog's own private messages must
// start above WM_USER + 1 to be told apart from them.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// Bits a control ORs together in its answer to WM_GETDLGCODE to claim keys from the dialog
// manager's keyboard handling.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
// DLGC_WANTALLKEYS and DLGC_WANTMESSAGE share the bit 0x0004, so a test for either one is true for
// both.
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

#define SC_CLOSE 0xF060

// Declared but never defined, so an LPCDLGTEMPLATEA can be held and passed along but never read
// through.
struct DLGTEMPLATE; // the stand-in's templates are win32::DialogTemplate records
typedef const DLGTEMPLATE* LPCDLGTEMPLATEA;

// The name is a MAKEINTRESOURCE id or a string, resolved against the dialog templates the module
// registered under its handle.
WIN32_API HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc,
                                  LPARAM param);
WIN32_API INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc,
                                  LPARAM param);
WIN32_API BOOL EndDialog(HWND dialog, INT_PTR result);
WIN32_API LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API BOOL IsDialogMessageA(HWND dialog, LPMSG msg);
WIN32_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
WIN32_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
WIN32_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
WIN32_API UINT IsDlgButtonChecked(HWND dialog, int id);
WIN32_API BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
WIN32_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
WIN32_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
WIN32_API LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                      LPARAM lParam);
WIN32_API BOOL MapDialogRect(HWND dialog, LPRECT rect);

#define CreateDialogParam CreateDialogParamA
// The four-argument forms pass 0 as the creation parameter that reaches the dialog procedure.
#define CreateDialog(i, n, p, f) CreateDialogParamA(i, n, p, f, 0)
#define DialogBoxParam DialogBoxParamA
#define DialogBox(i, n, p, f) DialogBoxParamA(i, n, p, f, 0)
#define DefDlgProc DefDlgProcA
#define IsDialogMessage IsDialogMessageA
#define SendDlgItemMessage SendDlgItemMessageA
