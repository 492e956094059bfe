// The trap preferences dialog: the modal editor of the plug-in's preferences. It works on a
// copy and stores it back on OK; a new spot policy or global-zone box reaches every open
// document at once.
#pragma once

#include "TrapPreferences.h"

#include "host/Host.h"

#include <afxwin.h>

class CTrapPrefersDlg : public CDialog {
public:
    // The document is marked as changed by a new spot policy or box; it may be null when no
    // document is open.
    CTrapPrefersDlg(CWnd* parent, HostDocument document);
    ~CTrapPrefersDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnOK() override;

    const TrapPreferences& GetWorkingCopy() const { return m_prefs; }

private:
    // "Initial", then the parameter-set files of the copy's folder; the default set chosen.
    void FillParamSetCombo();
    void OnBrowse();
    // The operator picks a new colour for the swatch's field.
    void OnSwatch(int id);
    // The field and brush of a swatch control, or null for another control.
    uint32_t* ColorOf(int id);
    CBrush* BrushOf(int id);

    TrapPreferences m_prefs;
    CBrush m_brushGlobalZone;
    CBrush m_brushZone;
    CBrush m_brushHighlights;
    HCURSOR m_hHandCursor;
    CComboBox m_comboParamSet;
    CString m_strInitial;
    HostDocument m_document;
};

// Runs the dialog modal (what the "Trap Preferences" command links to); the document is null
// when none is open.
void ShowTrapPreferencesDlg(HostDocument document);
