// List views in report mode: the messages that build and read the list. Input is in
// ListViewInput.cpp, states and geometry in ListViewStates.cpp.
#include "ControlProcs.h"
#include "ListViewData.h"

#include <algorithm>

namespace win32 {
namespace {

using namespace listview;

// The int cast makes a WPARAM that reads as negative out of range.
bool validRow(HWND list, WPARAM row) {
    return static_cast<int>(row) >= 0 && static_cast<size_t>(row) < listData(list).rows.size();
}

// Grows the cell vector to reach column. Setting sub-item 3 on a row with one cell adds cells 1 to
// 3 as empty strings.
std::string& cellOf(ListRow& row, size_t column) {
    if (row.cells.size() <= column)
        row.cells.resize(column + 1);
    return row.cells[column];
}

// Only iItem is filled in; the rest of NMLISTVIEW is zero.
void notifyPlain(HWND list, UINT code, int row) {
    NMLISTVIEW info{};
    info.iItem = row;
    notifyParent(list, code, &info.hdr);
}

LRESULT insertItem(HWND list, const LVITEMA* item) {
    if (!item)
        return -1;
    ListViewData& data = listData(list);
    // An out-of-range iItem is clamped rather than refused. -1 inserts at the front, and anything
    // past the end appends.
    auto at = static_cast<size_t>(std::clamp(item->iItem, 0, static_cast<int>(data.rows.size())));
    ListRow row;
    if (item->mask & LVIF_TEXT)
        cellOf(row, 0) = item->pszText ? item->pszText : "";
    if (item->mask & LVIF_IMAGE)
        row.image = item->iImage;
    if (item->mask & LVIF_PARAM)
        row.data = item->lParam;
    // Only the state bits named in stateMask are kept.
    if (item->mask & LVIF_STATE)
        row.state = item->state & item->stateMask;
    data.rows.insert(data.rows.begin() + static_cast<long>(at), std::move(row));
    // anchor moves with its row when the insert lands at or before it.
    if (data.anchor >= static_cast<int>(at))
        ++data.anchor;
    // The parent's handler may destroy the list or change its rows. That is why the check-box step
    // checks IsWindow and reads listData again instead of using data.
    notifyPlain(list, LVN_INSERTITEM, static_cast<int>(at));
    // A check-box list gives the new row an unticked box, which it reports.
    if (IsWindow(list) && (listData(list).exStyle & LVS_EX_CHECKBOXES) &&
        at < listData(list).rows.size() && !(listData(list).rows[at].state & LVIS_STATEIMAGEMASK))
        changeState(list, static_cast<int>(at),
                    listData(list).rows[at].state | INDEXTOSTATEIMAGEMASK(1u));
    InvalidateRect(list, nullptr, TRUE);
    // Returns the position the row was inserted at, even if the parent has since moved rows.
    return static_cast<LRESULT>(at);
}

LRESULT setItem(HWND list, const LVITEMA* item) {
    // Fails for an invalid row or a negative sub-item. A text sub-item past the row's cells is
    // created by cellOf.
    if (!item || !validRow(list, static_cast<WPARAM>(item->iItem)) || item->iSubItem < 0)
        return FALSE;
    ListRow& row = listData(list).rows[size_t(item->iItem)];
    UINT changed = 0;
    if (item->mask & LVIF_TEXT) {
        cellOf(row, size_t(item->iSubItem)) = item->pszText ? item->pszText : "";
        changed |= LVIF_TEXT;
    }
    // An image is stored only for sub-item 0. lParam is stored without any notification.
    if ((item->mask & LVIF_IMAGE) && item->iSubItem == 0) {
        row.image = item->iImage;
        changed |= LVIF_IMAGE;
    }
    if (item->mask & LVIF_PARAM)
        row.data = item->lParam;
    if (changed)
        notifyItemChange(list, item->iItem, item->iSubItem, changed);
    // State is handled last, through setItemState, and only if the list survived the change
    // notification.
    if ((item->mask & LVIF_STATE) && IsWindow(list))
        setItemState(list, item->iItem, item->state, item->stateMask);
    return TRUE;
}

LRESULT getItem(HWND list, LVITEMA* item) {
    if (!item || !validRow(list, static_cast<WPARAM>(item->iItem)))
        return FALSE;
    ListRow& row = listData(list).rows[size_t(item->iItem)];
    // A sub-item the row has no cell for reads back as an empty string.
    if (item->mask & LVIF_TEXT)
        copyTextOut(item->iSubItem >= 0 && size_t(item->iSubItem) < row.cells.size()
                        ? row.cells[size_t(item->iSubItem)]
                        : std::string(),
                    static_cast<WPARAM>(item->cchTextMax), reinterpret_cast<LPARAM>(item->pszText));
    if (item->mask & LVIF_IMAGE)
        item->iImage = row.image;
    if (item->mask & LVIF_PARAM)
        item->lParam = row.data;
    if (item->mask & LVIF_STATE)
        item->state = row.state & item->stateMask;
    return TRUE;
}

// Never fails on a bad row or sub-item: it copies an empty string and returns copyTextOut's
// result.
LRESULT itemText(HWND list, WPARAM rowIndex, LVITEMA* item) {
    if (!item)
        return 0;
    std::string text;
    if (validRow(list, rowIndex) && item->iSubItem >= 0) {
        const ListRow& row = listData(list).rows[rowIndex];
        if (size_t(item->iSubItem) < row.cells.size())
            text = row.cells[size_t(item->iSubItem)];
    }
    return copyTextOut(text, static_cast<WPARAM>(item->cchTextMax),
                       reinterpret_cast<LPARAM>(item->pszText));
}

LRESULT deleteItem(HWND list, WPARAM row) {
    if (!validRow(list, row))
        return FALSE;
    // The parent is told before the erase. If its handler destroyed the list or removed rows, the
    // row is checked again and the call fails.
    notifyPlain(list, LVN_DELETEITEM, static_cast<int>(row));
    if (!IsWindow(list) || !validRow(list, row))
        return FALSE;
    ListViewData& data = listData(list);
    data.rows.erase(data.rows.begin() + static_cast<long>(row));
    if (data.anchor == static_cast<int>(row))
        data.anchor = -1;
    else if (data.anchor > static_cast<int>(row))
        --data.anchor;
    // Keeps topIndex on an existing row. With no rows left it becomes 0.
    data.topIndex = std::clamp(data.topIndex, 0, std::max(0, int(data.rows.size()) - 1));
    InvalidateRect(list, nullptr, TRUE);
    return TRUE;
}

LRESULT nextItem(HWND list, int start, UINT flags) {
    const auto& rows = listData(list).rows;
    // The flags become a state mask that a row must match in full. With neither flag, wanted is 0
    // and the first row after start matches.
    UINT wanted = (flags & LVNI_SELECTED ? LVIS_SELECTED : 0) | (flags & LVNI_FOCUSED ? 1u : 0u);
    // The search starts after start; -1 starts at row 0. For example, start 2 checks rows 3
    // onward.
    for (size_t i = static_cast<size_t>(std::max(start + 1, 0)); i < rows.size(); ++i)
        if ((rows[i].state & wanted) == wanted)
            return static_cast<LRESULT>(i);
    return -1;
}

LRESULT findItem(HWND list, int start, const LVFINDINFOA* find) {
    if (!find)
        return -1;
    const auto& rows = listData(list).rows;
    for (size_t i = static_cast<size_t>(std::max(start + 1, 0)); i < rows.size(); ++i) {
        // With both LVFI_PARAM and LVFI_STRING set, a row matching either is returned. The string
        // must equal the row's column-0 text exactly.
        if ((find->flags & LVFI_PARAM) && rows[i].data == find->lParam)
            return static_cast<LRESULT>(i);
        if ((find->flags & LVFI_STRING) && find->psz && !rows[i].cells.empty() &&
            rows[i].cells[0] == find->psz)
            return static_cast<LRESULT>(i);
    }
    return -1;
}

LRESULT insertColumn(HWND list, WPARAM index, const LVCOLUMNA* column) {
    if (!column)
        return -1;
    ListViewData& data = listData(list);
    // An index past the end appends the column.
    size_t at = std::min(static_cast<size_t>(index), data.columns.size());
    ListColumn made;
    if (column->mask & LVCF_TEXT)
        made.text = column->pszText ? column->pszText : "";
    if (column->mask & LVCF_FMT)
        made.format = column->fmt;
    if (column->mask & LVCF_WIDTH)
        made.width = column->cx;
    data.columns.insert(data.columns.begin() + static_cast<long>(at), made);
    // Column 0 is the item's own text; a column put before others moves their sub-items.
    if (at > 0)
        for (ListRow& row : data.rows)
            if (row.cells.size() > at)
                row.cells.insert(row.cells.begin() + static_cast<long>(at), std::string());
    InvalidateRect(list, nullptr, TRUE);
    return static_cast<LRESULT>(at);
}

LRESULT getColumn(HWND list, WPARAM index, LVCOLUMNA* column) {
    const auto& columns = listData(list).columns;
    // index is unsigned, so checking the upper bound is enough.
    if (!column || index >= columns.size())
        return FALSE;
    if (column->mask & LVCF_TEXT)
        copyTextOut(columns[index].text, static_cast<WPARAM>(column->cchTextMax),
                    reinterpret_cast<LPARAM>(column->pszText));
    if (column->mask & LVCF_FMT)
        column->fmt = columns[index].format;
    if (column->mask & LVCF_WIDTH)
        column->cx = columns[index].width;
    return TRUE;
}

LRESULT setColumn(HWND list, WPARAM index, const LVCOLUMNA* column) {
    auto& columns = listData(list).columns;
    if (!column || index >= columns.size())
        return FALSE;
    if (column->mask & LVCF_TEXT)
        columns[index].text = column->pszText ? column->pszText : "";
    if (column->mask & LVCF_FMT)
        columns[index].format = column->fmt;
    if (column->mask & LVCF_WIDTH)
        columns[index].width = column->cx;
    InvalidateRect(list, nullptr, TRUE);
    return TRUE;
}

LRESULT setExtendedStyle(HWND list, WPARAM mask, LPARAM style) {
    ListViewData& data = listData(list);
    DWORD previous = data.exStyle;
    // A zero mask means every bit, so style replaces the whole extended style.
    DWORD change = mask ? static_cast<DWORD>(mask) : 0xFFFFFFFFu;
    // For example, previous 0x5 with mask 0x4 and style 0 gives 0x1.
    data.exStyle = (previous & ~change) | (static_cast<DWORD>(style) & change);
    // Check boxes given to a list with rows: each row gets an unticked box, and reports it.
    if (!(previous & LVS_EX_CHECKBOXES) && (data.exStyle & LVS_EX_CHECKBOXES))
        for (int i = 0; IsWindow(list) && i < static_cast<int>(listData(list).rows.size()); ++i)
            if (!(listData(list).rows[size_t(i)].state & LVIS_STATEIMAGEMASK))
                changeState(list, i,
                            listData(list).rows[size_t(i)].state | INDEXTOSTATEIMAGEMASK(1u));
    InvalidateRect(list, nullptr, TRUE);
    // Returns the extended style as it was before the change.
    return static_cast<LRESULT>(previous);
}

LRESULT itemRect(HWND list, WPARAM row, RECT* rect, bool subItem) {
    if (!rect || !validRow(list, row))
        return FALSE;
    // The caller's rect carries the request: left holds the LVIR_ code, and for sub-item rects top
    // holds the column.
    int code = rect->left;
    int column = subItem ? rect->top : 0;
    // LVIR_LABEL and LVIR_ICON give the cell of the column. Otherwise a column above 0 gives its
    // cell, and column 0 gives the bounds of the whole row.
    RECT bounds = subItem && column > 0 ? cellRect(list, static_cast<int>(row), column)
                                        : rowBounds(list, static_cast<int>(row));
    if (code == LVIR_LABEL || code == LVIR_ICON)
        bounds = cellRect(list, static_cast<int>(row), column);
    *rect = bounds;
    return TRUE;
}

int countPerPage(HWND list) {
    RECT client;
    GetClientRect(list, &client);
    // Counts the rows that fit whole below the header. A client height of 200, a header of 20 and
    // rows of 18 give (200 - 20) / 18 = 10.
    return std::max(0, (client.bottom - headerHeight(list)) / rowHeight(list));
}

LRESULT scroll(HWND list, int dx, int dy) {
    NMLVSCROLL info{};
    info.dx = dx;
    info.dy = dy;
    // LVN_BEGINSCROLL goes out first. If the parent destroys the list, nothing scrolls and no
    // LVN_ENDSCROLL is sent.
    notifyParent(list, LVN_BEGINSCROLL, &info.hdr);
    if (!IsWindow(list))
        return FALSE;
    ListViewData& data = listData(list);
    RECT client;
    GetClientRect(list, &client);
    int width = 0;
    for (const ListColumn& column : data.columns)
        width += column.width;
    // Horizontal scroll stays between 0 and the total column width minus the client width.
    data.scrollX = std::clamp(data.scrollX + dx, 0, std::max(0, width - client.right));
    int lastTop = std::max(0, static_cast<int>(data.rows.size()) - countPerPage(list));
    // dy is in pixels and becomes whole rows: dy 40 with 18-pixel rows moves 2 rows. topIndex
    // never goes past the last full page.
    data.topIndex = std::clamp(data.topIndex + dy / rowHeight(list), 0, lastTop);
    InvalidateRect(list, nullptr, TRUE);
    notifyParent(list, LVN_ENDSCROLL, &info.hdr);
    return TRUE;
}

LRESULT ensureVisible(HWND list, WPARAM row) {
    if (!validRow(list, row))
        return FALSE;
    ListViewData& data = listData(list);
    // At least one row per page, so even a list too short for a row brings the row to the top.
    int perPage = std::max(1, countPerPage(list));
    // Scrolls only as far as needed: a row above the page becomes the top, and a row below it
    // becomes the last visible row. For example, top 0 with 10 rows per page and row 15 gives top
    // 6.
    if (static_cast<int>(row) < data.topIndex)
        data.topIndex = static_cast<int>(row);
    else if (static_cast<int>(row) >= data.topIndex + perPage)
        data.topIndex = static_cast<int>(row) - perPage + 1;
    InvalidateRect(list, nullptr, TRUE);
    return TRUE;
}

LRESULT setImageList(HWND list, WPARAM kind, LPARAM images) {
    ListViewData& data = listData(list);
    // Any kind other than small or state, LVSIL_NORMAL included, uses the normal slot.
    HIMAGELIST* slot = kind == LVSIL_SMALL   ? &data.smallImages
                       : kind == LVSIL_STATE ? &data.stateImages
                                             : &data.normalImages;
    HIMAGELIST previous = *slot;
    *slot = reinterpret_cast<HIMAGELIST>(images);
    InvalidateRect(list, nullptr, TRUE);
    // Only the handles are swapped. No image list is created or destroyed here, and the old one is
    // handed back.
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT getImageList(HWND list, WPARAM kind) {
    const ListViewData& data = listData(list);
    HIMAGELIST images = kind == LVSIL_SMALL   ? data.smallImages
                        : kind == LVSIL_STATE ? data.stateImages
                                              : data.normalImages;
    return reinterpret_cast<LRESULT>(images);
}

} // namespace

LRESULT listViewProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    // handleInput sees each message first. When it reports the message handled, its result is
    // returned and the switch is skipped.
    if (LRESULT result = 0; listview::handleInput(list, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_CREATE: {
        RECT client;
        GetClientRect(list, &client);
        // The header spans the list's width at the top. LVS_NOCOLUMNHEADER only leaves it hidden,
        // so LVM_GETHEADER still returns a window.
        listData(list).header = CreateWindowExA(
            0, WC_HEADERA, "", WS_CHILD | (hasStyle(list, LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE), 0,
            0, client.right, headerHeight(list), list, nullptr, nullptr, nullptr);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR header{};
        notifyParent(list, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &header);
        InvalidateRect(list, nullptr, TRUE);
        return 0;
    }
    case WM_SETFONT:
        // The font handle comes from wParam. lParam's redraw flag isn't used.
        listData(list).font = wParam;
        return 0;
    case WM_GETFONT:
        return static_cast<LRESULT>(listData(list).font);
    case LVM_GETITEMCOUNT:
        return static_cast<LRESULT>(listData(list).rows.size());
    case LVM_INSERTITEMA:
        return insertItem(list, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_SETITEMA:
        return setItem(list, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_GETITEMA:
        return getItem(list, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_SETITEMTEXTA: {
        auto* item = reinterpret_cast<LVITEMA*>(lParam);
        if (!item)
            return FALSE;
        // Works on a copy, so mask and iItem can be set without touching the caller's struct.
        // wParam gives the row.
        LVITEMA text = *item;
        text.mask = LVIF_TEXT;
        text.iItem = static_cast<int>(wParam);
        return setItem(list, &text);
    }
    case LVM_GETITEMTEXTA:
        return itemText(list, wParam, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_DELETEITEM:
        return deleteItem(list, wParam);
    case LVM_DELETEALLITEMS: {
        // The parent is told before the rows go. If its handler destroyed the list, the call
        // fails.
        notifyPlain(list, LVN_DELETEALLITEMS, -1);
        if (!IsWindow(list))
            return FALSE;
        ListViewData& data = listData(list);
        data.rows.clear();
        data.anchor = -1;
        data.topIndex = 0;
        InvalidateRect(list, nullptr, TRUE);
        return TRUE;
    }
    case LVM_SETITEMSTATE: {
        auto* item = reinterpret_cast<const LVITEMA*>(lParam);
        // wParam -1 is accepted and passed on to setItemState as it stands.
        if (!item || (static_cast<int>(wParam) != -1 && !validRow(list, wParam)))
            return FALSE;
        setItemState(list, static_cast<int>(wParam), item->state, item->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        return validRow(list, wParam) ? static_cast<LRESULT>(listData(list).rows[wParam].state &
                                                             static_cast<UINT>(lParam))
                                      : 0;
    case LVM_GETSELECTEDCOUNT: {
        const auto& rows = listData(list).rows;
        return std::count_if(rows.begin(), rows.end(),
                             [](const ListRow& row) { return row.state & LVIS_SELECTED; });
    }
    case LVM_GETNEXTITEM:
        return nextItem(list, static_cast<int>(wParam), static_cast<UINT>(lParam));
    case LVM_FINDITEMA:
        return findItem(list, static_cast<int>(wParam),
                        reinterpret_cast<const LVFINDINFOA*>(lParam));
    case LVM_INSERTCOLUMNA:
        return insertColumn(list, wParam, reinterpret_cast<const LVCOLUMNA*>(lParam));
    case LVM_GETCOLUMNA:
        return getColumn(list, wParam, reinterpret_cast<LVCOLUMNA*>(lParam));
    case LVM_SETCOLUMNA:
        return setColumn(list, wParam, reinterpret_cast<const LVCOLUMNA*>(lParam));
    case LVM_DELETECOLUMN: {
        auto& columns = listData(list).columns;
        if (wParam >= columns.size())
            return FALSE;
        // Each row's cell at the same position is erased too, so deleting column 0 drops the item
        // text and moves the sub-items left.
        columns.erase(columns.begin() + static_cast<long>(wParam));
        for (ListRow& row : listData(list).rows)
            if (row.cells.size() > wParam)
                row.cells.erase(row.cells.begin() + static_cast<long>(wParam));
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: {
        const auto& columns = listData(list).columns;
        return wParam < columns.size() ? columns[wParam].width : 0;
    }
    case LVM_SETCOLUMNWIDTH: {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH;
        // The width is read from the low word as a signed short, so negative values such as
        // LVSCW_AUTOSIZE stay negative.
        column.cx = static_cast<short>(LOWORD(lParam));
        return setColumn(list, wParam, &column);
    }
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(listData(list).header);
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
        return setExtendedStyle(list, wParam, lParam);
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(listData(list).exStyle);
    case LVM_SETIMAGELIST:
        return setImageList(list, wParam, lParam);
    case LVM_GETIMAGELIST:
        return getImageList(list, wParam);
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        *info = hitTest(list, info->pt);
        if (message == LVM_HITTEST)
            info->iSubItem = 0;
        return info->iItem;
    }
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT:
        return itemRect(list, wParam, reinterpret_cast<RECT*>(lParam),
                        message == LVM_GETSUBITEMRECT);
    case LVM_GETTOPINDEX:
        return listData(list).topIndex;
    case LVM_GETCOUNTPERPAGE:
        return countPerPage(list);
    case LVM_SCROLL:
        return scroll(list, static_cast<int>(wParam), static_cast<int>(lParam));
    case LVM_ENSUREVISIBLE:
        return ensureVisible(list, wParam);
    // The whole list is redrawn, whatever range is given.
    case LVM_REDRAWITEMS:
        InvalidateRect(list, nullptr, TRUE);
        return TRUE;
    case WM_ENABLE:
        // Drawn again in its new state: rows grayed, or as they were.
        InvalidateRect(list, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(list);
        return 0;
    default:
        return DefWindowProcA(list, message, wParam, lParam);
    }
}

} // namespace win32
