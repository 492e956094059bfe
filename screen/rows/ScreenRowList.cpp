/*
 * Builds and fills the screen list and the four curve combos, and reads the rows back. Nine
 * columns are made: column 0 has no header and no text, and columns 1 to 8 hold a row's eight
 * strings. Rows come fresh from FreshScreenRow, from the colour mode's process colorants or from
 * the caller. The constructor makes this object the cell combo's host, so Tab and Ctrl+Tab ask
 * CanEditCell before posting an edit. OnListNotify is where the dialog hands over the list's
 * notifications.
 */
#include "ScreenRowList.h"

#include "ScreenDocData.h"
#include "ScreenServerTables.h"
#include "ScreenStrings.h"

namespace {

constexpr UINT kHeaders[kScreenColumns] = {
    0,
    IDS_COLUMN_COLOR,
    IDS_COLUMN_SHAPE,
    IDS_COLUMN_ANGLE,
    IDS_COLUMN_FREQUENCY,
    IDS_COLUMN_LEVEL,
    IDS_COLUMN_DOT_SIZE,
    IDS_COLUMN_HIGHLIGHTS,
    IDS_COLUMN_SHADOWS,
};

// Each combo gets "<None>" first, then the names of the mode's curves in table order; both press
// combos get the same list.
void AddCurves(const std::vector<CurveRecord>& curves, const char* mode,
               std::initializer_list<CComboBox*> combos) {
    for (CComboBox* combo : combos)
        combo->AddString(kCurveNone);
    for (const CurveRecord& curve : curves)
        if (curve.strColorMode == mode)
            for (CComboBox* combo : combos)
                combo->AddString(curve.strName.c_str());
}

} // namespace

SeparationScreen FreshScreenRow(const std::string& colorant) {
    return {colorant, "Round", "75.0", "175", "1024", kNotSet, kNotSet, kNotSet};
}

const char* ColorModeName(int mode) {
    switch (mode) {
    case ColorModeGray:
        return "Gray";
    case ColorModeCMYK:
        return "CMYK";
    case ColorModeHiFi:
        return "HiFi";
    default:
        return "";
    }
}

ScreenRowList::ScreenRowList(CDialog& dialog, CListCtrl& list, CListCtrlComboBox& combo)
    : dialog_(dialog), list_(list), combo_(combo) {
    // Tab and Ctrl+Tab move the edit through these rows, as clicks do.
    combo_.pCellHost = this;
}

void ScreenRowList::InitColumns(const int (&widths)[kScreenColumns]) {
    images_.Create(18, 18, ILC_COLOR24 | ILC_MASK, 2, 2);
    list_.SetImageList(&images_, LVSIL_SMALL);
    for (int column = 0; column < kScreenColumns; ++column) {
        // A zero id leaves the header empty, as it does for column 0.
        const CString header = kHeaders[column] ? LoadScreenString(kHeaders[column]) : CString();
        list_.InsertColumn(column, header, LVCFMT_LEFT, widths[column]);
    }
    list_.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
}

void ScreenRowList::InitCurves(HostDocView view, CComboBox* calibration, CComboBox* tone,
                               CComboBox* intendedPress, CComboBox* actualPress) {
    const ScreenDocData* data = FindScreenDocData(view);
    const char* mode = ColorModeName(data ? data->nColorMode : -1);
    // Only a named mode adds items, "<None>" among them.
    if (*mode != '\0') {
        AddCurves(g_CalibrationCurves, mode, {calibration});
        AddCurves(g_ToneCurves, mode, {tone});
        AddCurves(g_PressCurves, mode, {intendedPress, actualPress});
    }
    for (CComboBox* combo : {calibration, tone, intendedPress, actualPress})
        combo->SetCurSel(0);
}

void ScreenRowList::FillRow(int row, const SeparationScreen& screen) {
    const std::string* texts[] = {&screen.strColorName, &screen.strScreenTypeName, &screen.strAngle,
                                  &screen.strFreq,      &screen.strLevel,          &screen.strCell,
                                  &screen.strLowD,      &screen.strHighD};
    for (int column = 1; column < kScreenColumns; ++column)
        list_.SetItemText(row, column, texts[column - 1]->c_str());
}

void ScreenRowList::AppendRow(const SeparationScreen& screen) {
    InsertRow(list_.GetItemCount(), screen);
}

void ScreenRowList::InsertRow(int at, const SeparationScreen& screen) {
    // The row filled is the index that InsertItem returns, which is where the item actually went.
    FillRow(list_.InsertItem(at, ""), screen);
}

void ScreenRowList::AppendProcessRows(HostDocView view, int mode) {
    std::vector<std::pair<std::string, const char*>> rows;
    if (mode == ColorModeGray) {
        rows = {{"Gray", "45.0"}};
    } else if (mode == ColorModeCMYK) {
        rows = {{"Cyan", "15.0"}, {"Magenta", "45.0"}, {"Yellow", "90.0"}, {"Black", "75.0"}};
    } else if (mode == ColorModeHiFi) {
        const ScreenDocData* data = FindScreenDocData(view);
        const std::pair<UINT, const char*> angles[] = {
            {IDS_CYAN, "15.0"}, {IDS_MAGENTA, "45.0"}, {IDS_YELLOW, "90.0"}};
        // A HiFi colorant named like the loaded Cyan, Magenta or Yellow string takes that colour's
        // angle, and any other takes 75.0: Cyan and Orange give 15.0 and 75.0. Other modes add no
        // rows.
        for (const std::string& name : data ? data->vecHiFiColors : std::vector<std::string>{}) {
            const char* angle = "75.0";
            for (const auto& [id, processAngle] : angles)
                if (LoadScreenString(id) == name.c_str())
                    angle = processAngle;
            rows.emplace_back(name, angle);
        }
    }
    for (const auto& [name, angle] : rows) {
        SeparationScreen screen = FreshScreenRow(name);
        screen.strAngle = angle;
        AppendRow(screen);
    }
}

void ScreenRowList::ReadScreenRows(std::vector<SeparationScreen>& rows) const {
    // Rows are appended to whatever the vector already holds.
    for (int row = 0; row < list_.GetItemCount(); ++row) {
        auto text = [&](int column) {
            return std::string(static_cast<const char*>(list_.GetItemText(row, column)));
        };
        rows.push_back({text(1), text(2), text(3), text(4), text(5), text(6), text(8), text(7)});
    }
}

bool ScreenRowList::OnListNotify(LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    switch (header->code) {
    case NM_CLICK:
        // A list view's click notification carries an NMITEMACTIVATE, so the header pointer is
        // also the start of that structure.
        OnParamListClick(reinterpret_cast<const NMITEMACTIVATE*>(lParam), result);
        return true;
    case NM_DBLCLK:
    case LVN_BEGINSCROLL:
        *result = 0;
        return true;
    default:
        return false;
    }
}

void ScreenRowList::SelectCurve(CComboBox& combo, const std::string& name, bool last) {
    // With the items "<None>", "A" and "A", the name "A" chooses item 1, or item 2 when last is
    // set.
    for (int item = 0; item < combo.GetCount(); ++item) {
        CString text;
        combo.GetLBText(item, text);
        if (text != name.c_str())
            continue;
        combo.SetCurSel(item);
        if (!last)
            return;
    }
}

bool ScreenRowList::IsDialogEndingKey(const MSG* msg) {
    // Any key message counts, WM_CHAR too, since the carriage return and escape characters equal
    // VK_RETURN and VK_ESCAPE.
    return msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
           (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
}
