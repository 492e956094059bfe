/*
 * Fills the properties viewer. The list has one numbered row per path picked when the dialog was
 * made, each showing its element type. Each selection change resets the text run to the first and
 * locates the chosen path's element. By the element's kind it shows one of three layouts: fill and
 * stroke colours for paths, those colours plus the font name and type of the current run for text,
 * or a six-line panel for images and shadings. The chosen row also becomes the page view's only
 * pick, and closing hands the picks back to the owning dialog.
 */
#include "CObjectsAttributeDlg.h"

#include "CObjectOrGroupDlg.h"
#include "ObjectDescriptions.h"
#include "ObjectDialogIds.h"
#include "ObjectLocators.h"
#include "ObjectPropertyTexts.h"
#include "ScreenStrings.h"
#include "ShadingReader.h"

#include <cstdio>

namespace {

// The image and shading panel: six label and value lines.
constexpr int kPanelLines[6][2] = {
    {IDC_INFO_LABEL1, IDC_INFO_VALUE1}, {IDC_INFO_LABEL2, IDC_INFO_VALUE2},
    {IDC_INFO_LABEL3, IDC_INFO_VALUE3}, {IDC_INFO_LABEL4, IDC_INFO_VALUE4},
    {IDC_INFO_LABEL5, IDC_INFO_VALUE5}, {IDC_INFO_LABEL6, IDC_INFO_VALUE6}};
// Controls of the fill and stroke colour lines, shown for paths and texts.
constexpr int kColorControls[] = {
    IDC_FILL_FRAME,         IDC_STROKE_FRAME, IDC_FILL_SPACE_LABEL,   IDC_FILL_SPACE,
    IDC_FILL_COLOR_LABEL,   IDC_FILL_COLOR,   IDC_STROKE_SPACE_LABEL, IDC_STROKE_SPACE,
    IDC_STROKE_COLOR_LABEL, IDC_STROKE_COLOR};
// The font lines and the run stepping buttons, shown only for texts.
constexpr int kFontControls[] = {IDC_FONT_NAME_LABEL, IDC_FONT_NAME, IDC_FONT_TYPE_LABEL,
                                 IDC_FONT_TYPE,       IDC_PREV_RUN,  IDC_NEXT_RUN};

// Copies a resource string so it can be joined and compared as a std::string.
std::string Text(UINT id) {
    return static_cast<const char*>(LoadScreenString(id));
}

std::string Number(int value) {
    return std::to_string(value);
}

// The colour of a paint that is used: a null space is the host's DeviceGray, not "None".
CObjectsAttributeDlg::PaintColor ColorOf(const HostColorSpec& spec) {
    // Shows the space's display name, or the family the spec itself names when it has no space,
    // together with the spec's component values.
    const std::string space =
        spec.space != nullptr ? ColorSpaceDisplayName(spec.space) : ColorFamilyName(spec);
    return {space, ColorComponentValues(spec)};
}

} // namespace

// The paths are copied from the view's picks at construction, so picks made later do not change
// the list.
CObjectsAttributeDlg::CObjectsAttributeDlg(CWnd* parent, HostDocView view, CObjectOrGroupDlg* owner)
    : CDialog(IDD_OBJECTS_ATTRIBUTE, parent), hDocView(view), vecObjectPaths(PickedPaths(view)),
      pOwner(owner) {}

// Redraws the page on every destruction, since choosing rows changes the picks shown in it.
CObjectsAttributeDlg::~CObjectsAttributeDlg() {
    RedrawDocPageView(hDocView);
}

void CObjectsAttributeDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_OBJECT_LIST, m_list);
    DDX_Control(exchange, IDC_OBJECT_COUNT, m_count);
}

BOOL CObjectsAttributeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitObjectList();
    // The format comes from a string resource and takes the path count as an int; text past 63
    // characters is cut off.
    char count[64];
    std::snprintf(count, sizeof count, LoadScreenString(IDS_ALL_OBJECTS),
                  static_cast<int>(vecObjectPaths.size()));
    m_count.SetWindowText(count);
    return TRUE;
}

void CObjectsAttributeDlg::InitObjectList() {
    // Full-row selection and grid lines are added to the styles the list already has.
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, LoadScreenString(IDS_OBJECT), LVCFMT_CENTER, 50);
    m_list.InsertColumn(1, LoadScreenString(IDS_TYPE), LVCFMT_CENTER, 120);
    m_list.DeleteAllItems();
    for (int row = 0; row < static_cast<int>(vecObjectPaths.size()); ++row) {
        m_list.InsertItem(row, Number(row + 1).c_str());
        m_list.SetItemText(row, 1,
                           ElementTypeText(ElementTypeAt(hDocView, vecObjectPaths[row])).c_str());
    }
    // Selecting the first row raises the item-changed notice, which fills the panel and picks that
    // object as the dialog opens.
    if (!vecObjectPaths.empty())
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

BOOL CObjectsAttributeDlg::PreTranslateMessage(MSG* msg) {
    const bool key = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    // Enter and Escape are swallowed for every key message, so the dialog ends only through its
    // close button.
    if (key && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

BOOL CObjectsAttributeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_PREV_RUN:
            OnPrevRun();
            return TRUE;
        case IDC_NEXT_RUN:
            OnNextRun();
            return TRUE;
        // Close restores the owner's picks before ending the dialog.
        case IDC_ATTR_CLOSE:
            OnClose();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CObjectsAttributeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only item changes of the object list are handled here; every other notice goes to the base
    // class.
    if (wParam != IDC_OBJECT_LIST || header == nullptr || header->code != LVN_ITEMCHANGED)
        return CDialog::OnNotify(wParam, lParam, result);
    OnItemChanged(reinterpret_cast<const NMLISTVIEW*>(lParam));
    *result = 0;
    return TRUE;
}

void CObjectsAttributeDlg::OnItemChanged(const NMLISTVIEW* change) {
    // Any change, including a change of focus or a lost selection, sends a text back to its first
    // run.
    nRunIndex = 0;
    const bool chosen = (change->uNewState & LVIS_SELECTED) != 0;
    // Only a row that is now selected and lies within the path list fills the panel.
    if (chosen && change->iItem >= 0 && change->iItem < static_cast<int>(vecObjectPaths.size())) {
        int32_t level = 1;
        const HostElement element =
            LocatePageElement(hDocView, vecObjectPaths[change->iItem], &level, nullptr);
        // An element that cannot be located reads as type 0, which matches no case.
        switch (element != nullptr ? HostPDFEditReadGetElementType(element) : 0) {
        case HostElementText:
            ShowTextRun(element);
            break;
        case HostElementPath:
            ShowPathProperties(element);
            break;
        case HostElementImage:
            ShowImageProperties(element);
            break;
        case HostElementShading:
            ShowShadingProperties(element);
            break;
        default:
            break; // the panel keeps what it showed
        }
    }
    // Runs for every change, so a lost selection with no new one clears the view's picks.
    ShowObjectInView();
}

void CObjectsAttributeDlg::ShowTextRun(HostElement text) {
    const int32_t runs = HostPDFEditReadGetTextRunCount(text);
    // A text without runs (or a run index beyond them) has no font or colours to show.
    if (nRunIndex < 0 || nRunIndex >= runs) {
        ShowTextLayout("", "", PaintColor{}, PaintColor{});
        GetDlgItem(IDC_PREV_RUN)->EnableWindow(FALSE);
        GetDlgItem(IDC_NEXT_RUN)->EnableWindow(FALSE);
        return;
    }
    std::string fontName, fontType;
    // Without a font, the name and type stay empty.
    if (const HostFont font = HostPDFEditReadGetTextFont(text, 1, nRunIndex)) {
        HostFontAttributes attributes{};
        HostPDFEditReadGetFontAttributes(font, &attributes, HostFontAttributesSize);
        fontName = HostCoreAtomToString(attributes.name);
        fontType = HostCoreAtomToString(attributes.type);
    }
    HostTextState state{};
    HostPDFEditReadGetTextRunState(text, 1, nRunIndex, &state, HostTextStateSize);
    HostGraphicState graphics{};
    HostPDFEditReadGetTextRunGraphicState(text, 1, nRunIndex, &graphics, HostGraphicStateSize);
    const int mode = state.renderMode;
    // A paint the render mode does not use gets an empty PaintColor, so its space reads "None".
    const bool fills = mode == 0 || mode == 2 || mode == 4 || mode == 6;
    const bool strokes = mode == 1 || mode == 2 || (mode >= 4 && mode <= 7);
    ShowTextLayout(fontName, fontType, fills ? ColorOf(graphics.fill) : PaintColor{},
                   strokes ? ColorOf(graphics.stroke) : PaintColor{});
    // With 3 runs, index 0 disables Previous and enables Next, and index 2 enables Previous and
    // disables Next.
    GetDlgItem(IDC_PREV_RUN)->EnableWindow(nRunIndex != 0);
    GetDlgItem(IDC_NEXT_RUN)->EnableWindow(nRunIndex != runs - 1);
}

void CObjectsAttributeDlg::ShowPathProperties(HostElement path) {
    HostGraphicState graphics{};
    HostPDFEditReadGetGraphicState(path, &graphics, HostGraphicStateSize);
    const uint32_t paintOp = HostPDFEditReadGetPathPaintOp(path);
    // Fill colours show for any fill bit of the paint operator and stroke colours for the stroke
    // bit; unused paints read "None".
    ShowPathLayout((paintOp & HostPaintAnyFill) ? ColorOf(graphics.fill) : PaintColor{},
                   (paintOp & HostPaintStroke) ? ColorOf(graphics.stroke) : PaintColor{});
}

void CObjectsAttributeDlg::ShowImageProperties(HostElement image) {
    HostImageAttributes attributes{};
    HostPDFEditReadGetImageAttributes(image, &attributes, HostImageAttributesSize);
    const std::string filters = ImageFilterText(image);
    // Label and value pairs in panel order; an image without filters reads "None".
    const std::string lines[6][2] = {
        {Text(IDS_WIDTH_LABEL), Number(attributes.width)},
        {Text(IDS_HEIGHT_LABEL), Number(attributes.height)},
        {Text(IDS_BITS_LABEL), Number(attributes.bitsPerComponent)},
        {Text(IDS_COLOR_SPACE_LABEL),
         ColorSpaceDisplayName(HostPDFEditReadGetImageColorSpace(image))},
        {Text(IDS_FILTERS_LABEL), filters.empty() ? "None" : filters},
        {Text(IDS_MASK_LABEL), Text(HostPDFEditReadTestImageSoftMask(image) ? IDS_YES : IDS_NO)}};
    // Shows the panel and hides the colour and font groups before the texts are set.
    ShowPanelLayout();
    for (int line = 0; line < 6; ++line) {
        SetText(kPanelLines[line][0], lines[line][0]);
        SetText(kPanelLines[line][1], lines[line][1]);
    }
}

void CObjectsAttributeDlg::ShowShadingProperties(HostElement shading) {
    const ShadingProperties read = ReadShadingProperties(hDocView, shading);
    ShowPanelLayout();
    SetText(IDC_INFO_LABEL1, Text(IDS_SHADING_TYPE_LABEL));
    SetText(IDC_INFO_VALUE1, ShadingTypeText(read.type));
    SetText(IDC_INFO_LABEL2, Text(IDS_COLOR_SPACE_LABEL));
    SetText(IDC_INFO_VALUE2, read.colorSpace);
    for (int line = 2; line < 6; ++line) {
        SetText(kPanelLines[line][0], "");
        SetText(kPanelLines[line][1], "");
    }
}

// Sets the control text from the narrow string through the ANSI call.
void CObjectsAttributeDlg::SetText(int id, const std::string& text) {
    ::SetDlgItemTextA(m_hWnd, id, text.c_str());
}

namespace {

void ShowControls(CWnd& dialog, const int* ids, size_t count, bool shown) {
    for (size_t i = 0; i < count; ++i)
        if (CWnd* control = dialog.GetDlgItem(ids[i]))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void ShowGroups(CWnd& dialog, bool panel, bool colors, bool fonts) {
    // The 6 by 2 id table is walked as 12 ids, covering every label and value of the panel.
    ShowControls(dialog, &kPanelLines[0][0], 12, panel);
    ShowControls(dialog, kColorControls, std::size(kColorControls), colors);
    ShowControls(dialog, kFontControls, std::size(kFontControls), fonts);
}

} // namespace

void CObjectsAttributeDlg::ShowPathLayout(const PaintColor& fill, const PaintColor& stroke) {
    ShowGroups(*this, false, true, false);
    const std::pair<const PaintColor*, int> lines[] = {{&fill, IDC_FILL_SPACE_LABEL},
                                                       {&stroke, IDC_STROKE_SPACE_LABEL}};
    // The four controls of a line take consecutive ids from its space label: space label, space,
    // colour label, colour values.
    for (const auto& [color, first] : lines) {
        SetText(first, Text(IDS_COLOR_SPACE_LABEL));
        SetText(first + 1, color->space.empty() ? "None" : color->space);
        SetText(first + 2, Text(IDS_COLOR_LABEL));
        SetText(first + 3, FormatColorValues(color->values));
    }
}

void CObjectsAttributeDlg::ShowTextLayout(const std::string& fontName, const std::string& fontType,
                                          const PaintColor& fill, const PaintColor& stroke) {
    // The path layout fills the colour lines but hides the font group, so the font group is shown
    // again after it.
    ShowPathLayout(fill, stroke);
    ShowGroups(*this, false, true, true);
    SetText(IDC_FONT_NAME_LABEL, Text(IDS_FONT_NAME_LABEL));
    SetText(IDC_FONT_NAME, fontName);
    SetText(IDC_FONT_TYPE_LABEL, Text(IDS_FONT_TYPE_LABEL));
    SetText(IDC_FONT_TYPE, fontType);
}

void CObjectsAttributeDlg::ShowPanelLayout() {
    ShowGroups(*this, true, false, false);
}

void CObjectsAttributeDlg::OnPrevRun() {
    StepRun(-1);
}

void CObjectsAttributeDlg::OnNextRun() {
    StepRun(1);
}

void CObjectsAttributeDlg::StepRun(int step) {
    // The index moves before the element is read again; ShowTextRun disables the buttons at the
    // ends, which keeps the index within the runs.
    nRunIndex += step;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    int32_t level = 1;
    const HostElement element =
        row >= 0 && row < static_cast<int>(vecObjectPaths.size())
            ? LocatePageElement(hDocView, vecObjectPaths[row], &level, nullptr)
            : nullptr;
    // Only a text element is redrawn; other kinds leave the panel as it was.
    if (element != nullptr && HostPDFEditReadGetElementType(element) == HostElementText)
        ShowTextRun(element);
}

void CObjectsAttributeDlg::OnClose() {
    // An owner makes its own selected rows the picks again, replacing the picks made here.
    if (pOwner != nullptr)
        pOwner->ShowSelectedObjectsInView();
    EndDialog(IDCANCEL);
}

void CObjectsAttributeDlg::ShowObjectInView() {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // With no valid selected row, the view's picks are cleared.
    if (row < 0 || row >= static_cast<int>(vecObjectPaths.size())) {
        PickObjectsInView(hDocView, {});
        return;
    }
    PickObjectsInView(hDocView, {vecObjectPaths[row]});
}

void ShowObjectsAttributeDlg(HostDocView view) {
    // Without an owner, closing leaves the last chosen object picked.
    CObjectsAttributeDlg viewer(nullptr, view, nullptr);
    viewer.DoModal();
}
