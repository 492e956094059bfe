// Data exchange between a dialog's controls and its fields: UpdateData runs DoDataExchange with
// one of these; a value that does not parse shows the framework's prompt, puts the focus on the
// control and stops the exchange.
#pragma once

#include <windows.h>

#include "mfc/CString.h"

class CWnd;

class CDataExchange {
public:
    struct Failure {};

    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Shows the prompt, focuses the last prepared control and ends the exchange.
    [[noreturn]] void Fail(LPCSTR prompt);

private:
    HWND m_lastControl = nullptr;
    bool m_lastWasEdit = false;
};

void DDX_Text(CDataExchange* exchange, int id, int& value);
void DDX_Text(CDataExchange* exchange, int id, float& value);
void DDX_Text(CDataExchange* exchange, int id, double& value);
void DDX_Text(CDataExchange* exchange, int id, CString& value);
void DDX_Check(CDataExchange* exchange, int id, int& value);
void DDX_Radio(CDataExchange* exchange, int id, int& value);
void DDX_CBIndex(CDataExchange* exchange, int id, int& index);
void DDX_Slider(CDataExchange* exchange, int id, int& position);
void DDX_CBString(CDataExchange* exchange, int id, CString& value);
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum);
