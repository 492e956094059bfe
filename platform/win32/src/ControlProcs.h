// The window procedures of the standard controls, registered as system classes.
#pragma once

#include <windows.h>

#include <cstddef>

namespace win32 {

// The drop button at the right end of a combo's field; an editable combo's edit leaves it free.
constexpr int comboDropButtonWidth = 18;

LRESULT buttonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT staticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT editProc(HWND, UINT, WPARAM, LPARAM);
LRESULT comboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT listBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT listViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT headerProc(HWND, UINT, WPARAM, LPARAM);
LRESULT treeViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT tabControlProc(HWND, UINT, WPARAM, LPARAM);
LRESULT trackbarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT progressProc(HWND, UINT, WPARAM, LPARAM);
LRESULT toolTipProc(HWND, UINT, WPARAM, LPARAM);
LRESULT dialogProc(HWND, UINT, WPARAM, LPARAM);

// Validates the control and asks its parent for colours (WM_CTLCOLOR...), keeping the answer.
void paintControl(HWND control);

} // namespace win32

namespace win32 {

// The caret index and scroll offset of an edit; false for another window.
bool editCaret(HWND edit, size_t& caret, size_t& firstVisible);

// Messages the operator posts to a control for what a person does in its drop-down part: the
// list shown by a mouse-down is answered with a choice (wParam: item) or dismissed.
constexpr UINT operatorChooseItem = 0x7F01;
constexpr UINT operatorDismissList = 0x7F02;
// The thumb of a trackbar dragged to a position (wParam) between its mouse-down and mouse-up.
constexpr UINT operatorDragThumb = 0x7F03;

} // namespace win32
