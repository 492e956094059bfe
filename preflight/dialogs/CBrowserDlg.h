// The browser window of one results dialog (modeless, owned by it): it steps through the result
// entries one by one and takes over the results dialog's objects controls and information rows
// while it is shown. Its buttons and edits drive the results dialog's own operations; it keeps
// only its counters and indices.
#pragma once

#include <afxwin.h>

#include <initializer_list>

class CPFInfoRecorder;
class CPFMainDlg;

class CBrowserDlg : public CDialog {
public:
    explicit CBrowserDlg(CPFMainDlg* owner);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;
    // Escape closes the window as its close box does; Enter in an index edit leaves it open.
    void OnCancel() override;
    void OnOK() override;

    // Entries: the result tree's leaves by their running index.
    void OnEntryNavigation(int control);
    void OnEntryIndexChange();
    // Chooses entry nEntry in the owner's tree and lets the owner choose its result.
    void SelectEntry();

    // Objects: the owner's navigation and highlight mode.
    void OnObjectNavigation(int control);
    void OnObjectIndexChange();
    void OnHighlightChange();

    // Operations of the owner: everything brought up to date from the owner's selection, the
    // objects group for the owner's mode, the object index shown, and a reset with the owner's.
    void SyncFromMainDlg();
    void UpdateObjectsGroup();
    void SetObject(int number);
    void ClearObjects();
    void ResetFromMainDlg();

    CComboBox m_highlightCombo;
    int nHighlightMode = 0;
    CPFMainDlg* pMainDlg;
    CPFInfoRecorder* pRecorder = nullptr;
    int bInitialized = 0;
    int nEntryCount = 0;
    int nEntry = 0;  // 1-based running index of the selected entry
    int nObject = 0; // the object number shown (the page number in "Page" mode)
    int nObjectCount = 0;

private:
    // The value of an index edit; 0 when it is empty or no number.
    int TypedValue(int edit) const;
    // Shows the range message, empties the edit and puts the focus into it.
    void RefuseIndex(int edit, int maximum);
    void EnableControls(std::initializer_list<int> ids, bool enable);
    // Hides the window and gives the owner its objects controls and information rows back.
    void HandBack();
    void ShowTexts();
};
