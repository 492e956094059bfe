// Where the controls of the results dialog go: placed in pixels from the client size, texts
// measured at 6 pixels per character (12 for the radio captions) and 14 pixels high.
#include "CPFMainDlg.h"

#include "PreflightAtoms.h"
#include "PreflightResourceIds.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"

#include <cstring>
#include <string>

namespace {

// Every text control gets this fixed height. It pairs with TextWidth's estimate, so no font is
// ever measured.
constexpr int TextHeight = 14;
// OnSize compares these limits with the window rectangle, frame included, not with the client
// area.
constexpr int MinimumWidth = 577;
// This is the smallest window height while the dialog holds its own objects and information panes.
// When the browser is shown, the smaller MinimumHeightWithBrowser applies.
constexpr int MinimumHeight = 576;
constexpr int MinimumHeightWithBrowser = 446;
// Used both as width and height, so the dialog starts square and snaps back to 577 pixels wide.
constexpr int InitialSize = 577;

// Width is the byte count times perCharacter, so "Summary:" gives 8 * 6 = 48 pixels. A character
// stored in two bytes counts twice.
int TextWidth(const char* text, int perCharacter = 6) {
    return static_cast<int>(std::strlen(text)) * perCharacter;
}

// Reads the control's current text. The buffer starts zeroed, so a missing control gives an empty
// string. Longer text is cut to fit PreflightTextCapacity.
std::string ControlText(HWND dialog, int id) {
    char text[PreflightTextCapacity] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

} // namespace

// Ids with no control are skipped silently. The TRUE argument repaints the moved control.
void CPFMainDlg::Place(int id, int x, int y, int width, int height) {
    if (HWND control = ::GetDlgItem(m_hWnd, id))
        ::MoveWindow(control, x, y, width, height, TRUE);
}

// Sizes are taken from the texts the controls already hold, so ShowDialogTexts must run before the
// first layout.
void CPFMainDlg::LayoutControls() {
    if (!m_hWnd)
        return;
    RECT client;
    GetClientRect(&client);
    const int W = client.right;
    // Everything in the lower part is measured up from H1. For example, a client height of 538
    // gives H1 = 539 and an objects group top of 406.
    const int W1 = W + 1;
    const int H1 = client.bottom + 1;
    const bool chinese = PreflightInChinese();

    // Header: caption, profile name, logo.
    const char* header = szTemplate[0] ? PreflightCaptionText(CaptionConfiguration)
                                       // "概述:"
                                       : PreflightChoose("Summary:", "\270\305\312\366:");
    ::SetDlgItemTextA(m_hWnd, IDC_HEADER_CAPTION, header);
    Place(IDC_HEADER_CAPTION, 10, 15, TextWidth(header), TextHeight);
    // The profile name starts 10 pixels after the caption's estimated width.
    Place(IDC_PROFILE_NAME, TextWidth(header) + 20, 15, TextWidth(szTemplate), TextHeight);
    // The logo is anchored to the right edge: 180 wide and ending 10 pixels before the client's
    // right side.
    Place(IDC_LOGO, W - 190, 15, 180, 41);

    // Severity line: icon, label, count, with room for six digits before the next icon.
    const int severities[3][3] = {
        {IDC_ERROR_ICON, IDC_ERROR_LABEL, IDC_ERROR_COUNT},
        {IDC_WARNING_ICON, IDC_WARNING_LABEL, IDC_WARNING_COUNT},
        {IDC_NOTIFICATION_ICON, IDC_NOTIFICATION_LABEL, IDC_NOTIFICATION_COUNT}};
    int iconX = 10;
    // This records where the warning icon lands, so the Rules radio lines up under it.
    int warningIconX = 10;
    for (int i = 0; i < 3; ++i) {
        const std::string label = ControlText(m_hWnd, severities[i][1]);
        const std::string count = ControlText(m_hWnd, severities[i][2]);
        if (i == 1)
            warningIconX = iconX;
        Place(severities[i][0], iconX, 44, 16, 16);
        const int labelX = iconX + 21;
        Place(severities[i][1], labelX, 44, TextWidth(label.c_str()), TextHeight);
        const int countX = labelX + TextWidth(label.c_str()) + 10;
        Place(severities[i][2], countX, 44, TextWidth(count.c_str()), TextHeight);
        // Example: the icon at 10, a 6-character label at 31, so the count sits at 31 + 36 + 10 =
        // 77. A one-digit count (6 wide) puts the next icon at 77 + 36 = 113.
        iconX = countX + 36;
    }

    // Grouping radios and the blending colour space.
    Place(IDC_RADIO_RESULTS, 10, 75, TextWidth(ControlText(m_hWnd, IDC_RADIO_RESULTS).c_str(), 12),
          TextHeight);
    Place(IDC_RADIO_RULES, warningIconX, 75,
          TextWidth(ControlText(m_hWnd, IDC_RADIO_RULES).c_str(), 12), TextHeight);
    // ShowBlendingColorSpace places its label at this top, anchored to the right, on the row of
    // the radios.
    nBlendingLabelTop = 75;
    ShowBlendingColorSpace();

    // The objects and information panes exist in this dialog only while the separate browser
    // window is not shown.
    if (!bBrowserShown) {
        Place(IDC_OBJECTS_GROUP, 10, H1 - 133, 305, 120);
        const std::string highlight = ControlText(m_hWnd, IDC_HIGHLIGHT_LABEL);
        Place(IDC_HIGHLIGHT_LABEL, 20, H1 - 95, TextWidth(highlight.c_str()), TextHeight);
        // The combo's left edge is also where the first and previous buttons start, so they line
        // up under it. Chinese texts get 5 extra pixels.
        const int x0 = TextWidth(highlight.c_str()) + 20 + (chinese ? 5 : 0);
        Place(IDC_HIGHLIGHT_COMBO, x0, H1 - 97, 60, 100);
        // These seed texts are written only before the first initialization ends.
        // SetObjectIndex(0) also sets nCurrentObject to 0.
        if (!bInitialized) {
            ::SetDlgItemTextA(m_hWnd, IDC_COUNTER_LABEL,
                              PreflightCaptionText(CaptionObjectsCounter));
            SetObjectIndex(0);
            ::SetDlgItemTextA(m_hWnd, IDC_OBJECT_COUNTER, "/ 0    ");
        }
        const std::string counterLabel = ControlText(m_hWnd, IDC_COUNTER_LABEL);
        Place(IDC_COUNTER_LABEL, 20, H1 - 56, TextWidth(counterLabel.c_str()), TextHeight);
        const int buttonsY = H1 - 59;
        Place(IDC_FIRST_BUTTON, x0, buttonsY, 22, 25);
        Place(IDC_PREVIOUS_BUTTON, x0 + 27, buttonsY, 22, 25);
        // Go, next and last sit at fixed x positions, with the last ending at 305, inside the
        // group box that ends at 315.
        Place(IDC_GOTO_BUTTON, 229, buttonsY, 22, 25);
        Place(IDC_NEXT_BUTTON, 256, buttonsY, 22, 25);
        Place(IDC_LAST_BUTTON, 283, buttonsY, 22, 25);
        // The wider Chinese index edit shifts the counter: 54 + 65 + 10 = 129, against 54 + 49 + 5
        // = 108.
        Place(IDC_OBJECT_INDEX, x0 + 54, buttonsY, chinese ? 65 : 49, 25);
        Place(IDC_OBJECT_COUNTER, x0 + (chinese ? 129 : 108), H1 - 56, 42, TextHeight);

        Place(IDC_INFORMATION_GROUP, 319, H1 - 133, W1 - 327, 120);
        // A is the group's width less 20 pixels of margin. Each row gives a third to the caption
        // and the rest to the value; for example, W1 = 578 gives A = 231, split 77 and 154.
        const int A = W1 - 347;
        for (int row = 0; row < PF_INFO_ROWS; ++row) {
            // Rows start 23 pixels under the group's top and are 18 pixels apart.
            const int y = H1 - 133 + 23 + 18 * row;
            Place(IDC_INFO_CAPTION0 + row, 329, y, A / 3, TextHeight);
            Place(IDC_INFO_VALUE0 + row, 329 + A / 3, y, A - A / 3, TextHeight);
        }
    }

    // B is the bottom of the tree area: the full client height with the browser shown, otherwise
    // 132 pixels above it, clear of the panes.
    const int B = bBrowserShown ? H1 : H1 - 132;
    const std::string browser = ControlText(m_hWnd, IDC_BROWSER_CHECK);
    // The extra 20 pixels make room for the check box square beside the text.
    Place(IDC_BROWSER_CHECK, 10, B - 24, TextWidth(browser.c_str()) + 20, TextHeight);
    // The tree ends at 104 + (B - 142) = B - 38. That leaves a gap above the check box, which
    // spans B - 24 to B - 10.
    Place(IDC_RESULT_TREE, 10, 104, W1 - 20, B - 142);
}

// The recorder's code for the current page picks the name: 0 gray, 1 RGB, 2 CMYK, and any other
// value the "none" caption. Without a window or recorder the label stays as it was.
void CPFMainDlg::ShowBlendingColorSpace() {
    if (!m_hWnd || !pRecorder)
        return;
    std::string text = PreflightCaptionText(CaptionBlendingColorSpace);
    switch (pRecorder->GetBlendingColorSpace(nCurrentPage)) {
    case 0:
        text += g_PreflightTexts.ColorSpaceNames[ColorSpaceDeviceGray];
        break;
    case 1:
        text += g_PreflightTexts.ColorSpaceNames[ColorSpaceDeviceRgb];
        break;
    case 2:
        text += g_PreflightTexts.ColorSpaceNames[ColorSpaceDeviceCmyk];
        break;
    default:
        text += PreflightCaptionText(CaptionNone);
        break;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_BLENDING_LABEL, text.c_str());
    RECT client;
    GetClientRect(&client);
    const int width = TextWidth(text.c_str());
    // The label is anchored 9 pixels from the client's right edge at nBlendingLabelTop, and it is
    // resized to the new text each time.
    Place(IDC_BLENDING_LABEL, client.right - width - 9, nBlendingLabelTop, width, TextHeight);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_BLENDING_LABEL), SW_SHOW);
}

void CPFMainDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (!m_hWnd)
        return;
    // The limits are checked only after initialization, so SetInitialSize in OnInitDialog is not
    // fought. A window too small in either direction snaps to 577 by 446 or 577, not to the limit
    // itself.
    if (bInitialized) {
        RECT window;
        GetWindowRect(&window);
        const int minimumHeight = bBrowserShown ? MinimumHeightWithBrowser : MinimumHeight;
        if (window.right - window.left < MinimumWidth || window.bottom - window.top < minimumHeight)
            SetWindowPos(nullptr, 0, 0, InitialSize,
                         bBrowserShown ? MinimumHeightWithBrowser : InitialSize,
                         SWP_NOMOVE | SWP_NOZORDER);
    }
    // The SetWindowPos above sends another size message. That call meets the limits and lays out
    // once more.
    LayoutControls();
    Invalidate();
}

// Keeps the window's position and z-order, and sets a 577-pixel square.
void CPFMainDlg::SetInitialSize() {
    SetWindowPos(nullptr, 0, 0, InitialSize, InitialSize, SWP_NOMOVE | SWP_NOZORDER);
}
