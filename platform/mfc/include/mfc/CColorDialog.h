// CColorDialog: the colour dialog run modally over ChooseColorA, with the initial colour given
// to it and the chosen one read back by GetColor.
#pragma once

#include <windows.h>

class CWnd;

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CColorDialog() = default;

    // IDOK when a colour was chosen, IDCANCEL otherwise. A null parent gives the active window
    // as owner.
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLORA m_cc{};

private:
    CWnd* m_parent;
    COLORREF m_custom[16]{};
};
