// The ink settings dialog: the modal editor of the active document's ink set. The operator
// picks an ink-set file or "Custom", edits each ink's density and type and the print order of
// the spot inks in a list; nothing reaches the ink sets before OK.
#pragma once

#include "InkSet.h"

#include <afxwin.h>

#include <cstdint>
#include <vector>

class CInkSettingsDlg : public CDialog {
public:
    // Works on the document's current set; "Custom" stands for the custom set's values.
    CInkSettingsDlg(CWnd* parent, HostDocument document, InkSet* current, InkSet* custom);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnPaint() override;
    // Writes the list into the current set (and the custom set for "Custom") and closes.
    void OnOK() override;

    // How the list shows a density ("%.3f").
    static CString DensityText(float density);

private:
    // One row per ink the spot policy shows, in the set's order, with its swatch.
    void FillInkList();
    // The "*.ink" files of the settings folder, and the set's name, chosen.
    void ResetInkSetCombo();
    // Appends the 16 x 16 swatch of the colour to the image list; answers its index.
    int AddSwatch(uint32_t rgb);
    void ShowInkInEditors(int row);
    void OnInkSelected(int row);
    void EnableEditors(bool density, bool type, bool up, bool down);
    void ApplyDensity();
    void OnTypeChange();
    void SelectCustomInkSet();
    // Moves the selected spot ink one row up (-1) or down (+1).
    void MoveSelectedInk(int step);
    void SwapInkRows(int first, int second);
    void OnInkSetChange();
    // The rows take the densities and types of the ink-set file of that name.
    void ShowInkFile(const CString& name);
    void ShowCustomInks();
    void UpdateTip();
    int FirstSelectedRow() const;
    bool IsSpotRow(int row) const;
    // Every row as shown (colorant, density, type), in the list's order.
    std::vector<CString> RowTexts() const;

    InkSet* m_pInkSet;
    InkSet* m_pCustomInkSet;
    CComboBox m_comboInkSet;
    CImageList m_imageList;
    CListCtrl m_listInks;
    CEdit m_editDensity;
    CComboBox m_comboType;
    CButton m_groupSelected;
    CString m_strInkSetName;
    float m_fDensity = 1.0f;
    int m_nType = 0;
    CBitmapButton m_btnUp;
    CBitmapButton m_btnDown;
    int m_nEditRow = -1;
    CToolTipCtrl m_tooltip;
    HostDocument m_document;
    CString m_strCustom;
    // The chosen set and the rows when the dialog opened: OK marks the document when either
    // differs.
    CString m_strInkSetNameAtOpening;
    std::vector<CString> m_rowsAtOpening;
};

// Runs the dialog modal on the document's current and custom ink sets (what the "Ink Settings"
// command links to); nothing without both sets.
void ShowInkSettingsDlg(HostDocument document, InkSet* current, InkSet* custom);
