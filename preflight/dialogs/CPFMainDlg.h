// The results dialog of one document (modeless, one per document with results): it owns the
// document's results model, reads the stored results into it, and searches, outlines and redraws
// the objects of the selected result.
#pragma once

#include "CPFInfoRecorder.h"
#include "CTransparentPic.h"
#include "PreflightContentWalk.h"
#include "PreflightHit.h"
#include "PreflightObjectNumbers.h"
#include "PreflightPaneControls.h"
#include "PreflightSkippedResults.h"

#include "host/Host.h"

#include <afxwin.h>

#include <deque>
#include <memory>
#include <vector>

class CBrowserDlg;

enum PreflightHighlightMode { HighlightOne = 0, HighlightPage = 1, HighlightNone = 2 };

class CPFMainDlg : public CDialog {
public:
    CPFMainDlg();
    CPFMainDlg(const CPFMainDlg&) = delete;
    CPFMainDlg& operator=(const CPFMainDlg&) = delete;
    ~CPFMainDlg() override;

    // Stored results: a fresh model read by a PreflightResultsReader, whose page count, profile
    // name and rule counts the dialog takes over (false only when the document could not be read).
    // Pages before firstPage hold no results; what before notes was left out of them goes into
    // the load's one report.
    bool LoadResults(HostDocView docView, int firstPage = 0,
                     const PreflightSkippedResults& before = {});
    void AppendTotals();
    bool GetResultTotal(int category, int check, int& total) const;

    // Selection: the result whose objects the search looks for. The leaf must belong to the
    // model. SearchFirstHit starts at the page the view shows, then wraps to the first page.
    // OnTreeSelection runs both for the tree's selected leaf and brings the controls up to date.
    void SelectLeaf(const PreflightTreeLeaf* leaf);
    bool SearchFirstHit();
    void OnTreeSelection();
    void ResetSelection();
    void EnableObjectNavigation(bool on);
    // Tells the operator that the content holds none of the objects the selected result's stored
    // counts name, and shows that none is reached.
    void ReportNoObjectFound();

    // Navigation: the object number over the document (the page number in "Page" mode), from
    // the selected result's stored counts.
    int FirstObjectIndexOfPage(int page) const;
    bool LocateObjectIndex(int number, int& page, int& position) const;
    // Whether "|<" and "<<", or ">>" and ">|", are to be enabled with value in the index edit:
    // a number above 1 (below maximum), unless it is the object reached and the walk met no
    // object before (after) it.
    bool CanStepBack(int value) const;
    bool CanStepOn(int value, int maximum) const;
    void OnObjectNavigation(int control);
    void OnIndexEditChange();
    void OnHighlightModeChange();

    // Hit search (content walk).
    bool CollectPageHits(int page);
    bool FindNextHit();
    bool ScanPageFromTop();
    bool FindFirstHitOnPage(int page);
    void ClearHits();
    void ReleaseCurrentPage();

    // Information pane: the captions of an element kind (HostElementType) or of the
    // selected check, and the values of one element or of the document.
    void PrepareInfoPane(int category, int check);
    void ShowElementCaptions(int kind);
    void ShowElementInfo(HostElement element);
    void ShowDocumentInfo(int category, int check);
    void SetInfoRow(int row, const char* caption, const char* value);
    void SetInfoValue(int row, const char* value);
    // Rows below count are shown, the others hidden.
    void ShowInfoRows(int count);
    void ShowInfoRow(int row, bool show, bool valueOnly = false);
    void ClearInfoValues();

    // Outlines.
    void DrawHit(int severity, const PreflightHit& hit, bool add);
    void DrawHighlights(HostPageView pageView);
    void InvalidateDrawnHits();
    void RegisterDrawProc();
    void UnregisterDrawProc();

    // The browser window: shown while the check box "Individual Browser" is ticked, it takes
    // over the objects controls and the information rows.
    void OnBrowserButton();
    void ShowInfoPane(bool show);
    // The window that shows the objects controls and the information rows now, and their ids.
    bool BrowserShown() const;
    HWND PaneWindow() const;
    const PreflightPaneControls& Pane() const;
    // The selected result's total, 0 without a selection.
    int SelectedTotal() const;
    // The largest index the object index accepts in the current mode.
    int IndexMaximum() const;

    // Dialog: the result tree by result (severity) or by rule, the layout of the controls.
    void BuildResultTree(bool byResult);
    void OnGroupingRadio(bool byResult);
    void LayoutControls();
    void ShowBlendingColorSpace();
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CTransparentPic m_errorIcon;
    CTransparentPic m_warningIcon;
    CTransparentPic m_notificationIcon;
    CTreeCtrl m_resultTree;
    CComboBox m_highlightCombo;
    std::unique_ptr<CImageList> pImageList; // the result tree's images, made at the first start
    HBITMAP hLogoBitmap = nullptr;          // the logo control's bitmap, owned here
    int nResultsRadio = 0;                  // 0: "Results" selected
    int bInitialized = 0;
    int bTreeByRule = 0;
    int nBlendingLabelTop = 75;

    // The document, and what the last load of its stored results gave.
    HostDocView avDoc = nullptr;
    char szTemplate[260] = {};
    int nPageCount = 0;
    int nErrorRules = 0;
    int nWarningRules = 0;
    int nNotificationRules = 0;
    std::unique_ptr<CPFInfoRecorder> pRecorder; // made afresh by each load

    // Drawing.
    int nLineWidth = 2;
    int nLineType = 0;
    HostFixed dashPattern[4];
    HostColorValue errorColor;
    HostColorValue warningColor;
    HostColorValue notificationColor;
    int bDrawProcRegistered = 0;

    // Information pane.
    int nInfoLayout = -1;    // the kind whose captions are shown, -1 none
    int bInfoByCategory = 0; // the captions follow the selected check
    int bBrowserShown = 0;
    std::unique_ptr<CBrowserDlg> pBrowserDlg; // made on first use

    // Selection and modes.
    const PreflightTreeLeaf* pSelectedLeaf = nullptr;
    const PreflightResult* pSelectedResult = nullptr;
    int bSelectionActive = 0;
    int nHighlightMode = HighlightOne;
    int nPreviousHighlightMode = HighlightOne;

    // Position of the walk.
    int nCurrentPage = 0;
    int nCurrentObject = 0;
    int nCurrentHit = -1;
    // Set when a step found no object of the content before (after) the one reached.
    int bNoEarlierObject = 0;
    int bNoLaterObject = 0;
    PreflightHits hits;
    std::vector<PreflightHit> drawnHits;
    PreflightContentWalk walk;

private:
    mutable PreflightObjectNumbers objectNumbers;
    // The numbers of the selected result's objects, made again when the selection changes.
    const PreflightObjectNumbers& Numbers() const;
    // The nearest page from `from` in the direction of step (1 or -1) whose stored count of the
    // selected result is above 0; -1 when there is none.
    int CountedPage(int from, int step) const;
    // The number of the hit reached: the first number of its page plus its place.
    int CurrentHitNumber() const;
    // Whether value in the index edit is the object reached (never in "Page" mode).
    bool IsObjectReached(int value) const;
    // One step of the walk for the selected result; false at the end of the page.
    bool NextMarkedObject(PreflightHit& hit);
    bool AcquireWalkPage(int page);
    // A page whose content could not be read or walked: gives back what the walk holds of it and
    // tells the operator.
    void ReportUnreadablePage();
    // Puts the given walk in place of the dialog's and answers the one it held.
    PreflightWalkState ExchangeWalk(PreflightWalkState other);
    const HostColorValue& SeverityColor(int severity) const;
    bool ObjectDeviceBox(HostPageView pageView, const PreflightHit& hit, HostDevRect& box);
    void OutlineHit(HostPageView pageView, int severity, const PreflightHit& hit, bool scroll);
    HostPageView PageView() const;
    void ShowTextInfo(HostElement element);
    void ShowPathInfo(HostElement element);
    void ShowImageInfo(HostElement element);
    // The values only the browser window's rows show.
    void ShowTextBrowserInfo(HostElement element, const HostFontAttributes& attributes);
    void ShowPathBrowserInfo(const HostGraphicState& state, bool stroke);
    void ShowShadingInfo(HostElement element);
    // Shows the kind's captions unless the selected check already shows them.
    void EnsureCaptions(int kind);
    // The object index edit and the counter "/ N" (nCurrentObject follows the index).
    void SetObjectIndex(int number);
    void SetObjectCounter(int maximum);
    // The number in the index edit; 0 when it is empty or no number.
    int TypedObjectIndex() const;
    void EnableNavigationButtons(bool first, bool previous, bool next, bool last, bool go);
    // Outlines a hit already found, going to its page first.
    void OutlineFoundHit(int index);
    void NavigateOneMode(int control);
    // "Previous" from the first object of a page: the last object of the nearest earlier page
    // that has any; false, with nothing changed, when none has.
    bool StepBackToEarlierPage();
    // Outlines the object of that number over the document; false when there is none.
    bool GoToObject(int number);
    void NavigatePageMode(int control);
    // The pages with stored objects from `from` in the direction of step until one has hits,
    // collected; false when none.
    bool CollectHitsFrom(int from, int step);
    // Starts outlining afresh: the old outlines go, the page is given back, drawing goes on.
    void RestartOutlines();
    void Place(int id, int x, int y, int width, int height);
    void SetInitialSize();
    // The captions, counts and pictures of the dialog in the language of the settings.
    void ShowDialogTexts();
};

// Tells the operator that an index lies outside 1 to maximum.
void ShowIndexRangeMessage(int maximum);
// Takes the last character from the edit's text (the digit just typed); false when it is empty.
// The edit's change notice follows.
bool DropLastTypedCharacter(HWND dialog, int edit);

// The page-view drawing procedure: a registration's client data is its dialog, which outlines
// its hits on the pages of its own document.
void PreflightPageViewDrawProc(HostPageView pageView, const HostDevRect* update, void* clientData);
// The drawing callback, made once from PreflightPageViewDrawProc on first use (or at init).
HostCallback PreflightDrawCallback();
// Forgets the callback, for a host that starts again.
void ResetPreflightDrawCallback();
