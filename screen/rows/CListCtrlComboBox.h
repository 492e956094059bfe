// The combo box laid over a screen list's cell to edit it in place: choices or typed numbers
// with a typing filter, Enter, Esc, Tab and the arrows, and the check of the value it leaves.
#pragma once

#include "CListCtrlEditBase.h"

#include <afxwin.h>

class CListCtrlComboBox : public CComboBox, public CListCtrlEditBase {
public:
    CListCtrlComboBox() = default;

    // Attach(column) registers the editor; Attach(window) is the window object's own.
    using CComboBox::Attach;
    using CListCtrlEditBase::Attach;

    // Creates the combo, empty and without size, as a child of the list, with the list's font.
    BOOL CreateInList(CListCtrl* list, DWORD style, UINT id);
    // Places, fills and shows the combo over the cell, its text all selected; a non-empty
    // preset replaces its text.
    virtual void ShowInCell(int row, int column, const char* preset);

    // The chosen entry, or else the typed text, goes into the cell; only a choice hides the
    // combo.
    int EndEdit() override;
    BOOL FilterMessage(MSG* msg) override;
    // Drops leading zeros and the zeros after the point, and a point left last.
    void NormalizeNumberText();
    // 0 when the text suits the cell; else 1 after the operator was told and the edit reopened.
    // Row -1 checks the combo's own text for the cell being edited.
    int ValidateCellInput(int row, int column, const char* text);

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void OnSelChange();
    // EndEdit; true when a chosen entry changed the cell's text, which then needs ApplyChoice.
    // Enter, Tab and the loss of the focus commit through here alike.
    bool EndEditWithChoice();
    // What a chosen entry brings: the dot type's defaults, or the dot sizes of a ruling.
    void ApplyChoice();
    void HideAndFocusList();
    // Whether the typing filter lets the character typed into the edit through.
    bool PassesTypingFilter(HWND edit, char typed);
    bool IsSecondOrderRow(int row) const;

    // Set while Esc hides the combo, whose loss of the focus must not write the cell.
    bool m_bDiscarding = false;
    // Set while a rejected value is shown again for editing.
    bool m_bReopening = false;
    // The cell's text when its edit began, which Esc gives back.
    CString m_strOldText;
    int m_oldRow = -1;
    int m_oldColumn = -1;
};
