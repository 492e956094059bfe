// The object properties viewer: a read-only list of the picked objects showing, for the one
// chosen, its kind and what matters for screening: colour spaces and colours of fill and
// stroke, the font of each text run, an image's size, colour space, filters and mask, a
// shading's type and colour space. Choosing an object makes it the pick in the page view.
#pragma once

#include "ScreenModel.h"

#include <afxwin.h>

#include <string>
#include <vector>

class CObjectOrGroupDlg;

class CObjectsAttributeDlg : public CDialog {
public:
    CObjectsAttributeDlg(CWnd* parent, HostDocView view, CObjectOrGroupDlg* owner);
    ~CObjectsAttributeDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void OnPrevRun();
    void OnNextRun();
    void OnClose() override;

    // The colour space name and values of a fill or a stroke; empty when it is not painted.
    struct PaintColor {
        std::string space;
        std::vector<float> values;
    };

private:
    void InitObjectList();
    void OnItemChanged(const NMLISTVIEW* change);
    void StepRun(int step);
    void ShowTextRun(HostElement text);
    void ShowPathProperties(HostElement path);
    void ShowImageProperties(HostElement image);
    void ShowShadingProperties(HostElement shading);
    void ShowTextLayout(const std::string& fontName, const std::string& fontType,
                        const PaintColor& fill, const PaintColor& stroke);
    void ShowPathLayout(const PaintColor& fill, const PaintColor& stroke);
    void ShowPanelLayout();
    void SetText(int id, const std::string& text);
    void ShowObjectInView();

    CListCtrl m_list;
    CStatic m_count;
    int32_t nRunIndex = 0;
    HostDocView hDocView;
    std::vector<ObjectPath> vecObjectPaths;
    CObjectOrGroupDlg* pOwner;
};

// The viewer on the view's picks, run modally.
void ShowObjectsAttributeDlg(HostDocView view);
