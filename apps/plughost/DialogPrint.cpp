/*
 * Renders a dialog's tree of child windows as indented text by querying each control with standard
 * Win32 and common-control messages, and only reads from the windows. dialogContents writes one
 * line for the dialog and hands its children to printControls. printControls writes one line per
 * control with its id, class, text and flags. It then either lists the items of a combo box, list
 * box, list view, tree or tab control, or recurses into the child's own children when that child
 * is visible. Each level of nesting adds two spaces of indent, and all state is read at the moment
 * of the call.
 */
#include "DialogPrint.h"

#include "WindowText.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace plughost {

namespace {

// Wraps the text in double quotes as it stands, so an empty text prints as "" and leading or
// trailing spaces stay visible.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Item texts of a combo box or list box, by its count and text messages.
std::vector<std::string> itemTexts(HWND control, UINT count, UINT length, UINT text) {
    std::vector<std::string> items;
    // One loop serves both combo and list boxes because the three message ids are passed in; a
    // negative count, such as CB_ERR or LB_ERR, leaves the loop unrun and the list empty.
    const LRESULT n = SendMessageA(control, count, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        // The buffer is one longer than the reported length to hold the terminator the control
        // writes; pushing c_str() then drops that terminator and anything after an embedded NUL.
        std::string item(static_cast<size_t>(SendMessageA(control, length, i, 0)) + 1, '\0');
        SendMessageA(control, text, i, reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item.c_str());
    }
    return items;
}

// selected is the index the control reports, or -1 when nothing is selected; no item index equals
// -1, so then no line is marked.
void printItems(std::ostream& out, const std::vector<std::string>& items, LRESULT selected,
                const std::string& indent) {
    for (size_t i = 0; i < items.size(); ++i)
        out << indent << "item " << i << ": " << quoted(items[i])
            << (static_cast<LRESULT>(i) == selected ? " (selected)" : "") << "\n";
}

// Reads one list view cell into a zeroed 512-byte buffer: a longer text comes back cut to fit, and
// a failed query yields an empty string.
std::string cellText(HWND list, int row, int column) {
    char buffer[512] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

void printListView(std::ostream& out, HWND list, const std::string& indent) {
    // A list view without a header control gets one column, and a header reporting zero columns is
    // still read as one, so each row prints at least its item text.
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    const int columns =
        header ? std::max(1, static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0))) : 1;
    const bool checkBoxes =
        SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES;
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        out << indent << "row " << row << ":";
        for (int column = 0; column < columns; ++column)
            out << (column ? " | " : " ") << quoted(cellText(list, row, column));
        // The selection bit and the state-image bits come back from one query; with check boxes,
        // state image 2 is the ticked one and 1 the unticked one.
        const auto state = static_cast<UINT>(SendMessageA(
            list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED | LVIS_STATEIMAGEMASK));
        if (checkBoxes)
            out << ((state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? " (ticked)"
                                                                              : " (not ticked)");
        if (state & LVIS_SELECTED)
            out << " (selected)";
        out << "\n";
    }
    // An in-place editor open over a cell is a shown child of the list, besides its header.
    const HWND focus = GetFocus();
    for (HWND child = GetWindow(list, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == header || !IsWindowVisible(child))
            continue;
        // The editor line gives its control id and class; focus counts when it is on the editor or
        // on a direct child of it, such as the edit inside a combo box.
        out << indent << "editor " << GetDlgCtrlID(child) << " " << classOf(child) << " "
            << quoted(textOf(child))
            << (focus != nullptr && (focus == child || GetParent(focus) == child) ? " (focus)" : "")
            << "\n";
    }
}

void printTreeItems(std::ostream& out, HWND tree, HTREEITEM first, const std::string& indent) {
    // Walks the siblings from first with TVGN_NEXT and recurses into each one's first child two
    // spaces deeper, so collapsed branches are listed too; a null first ends the walk at once.
    for (HTREEITEM item = first; item != nullptr;
         item = reinterpret_cast<HTREEITEM>(
             SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        char buffer[512] = {};
        TVITEMA record{};
        record.mask = TVIF_TEXT | TVIF_STATE;
        record.hItem = item;
        record.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
        record.pszText = buffer;
        record.cchTextMax = sizeof buffer;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record));
        const auto child = reinterpret_cast<HTREEITEM>(
            SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
        out << indent << quoted(buffer);
        // Expanded or collapsed is printed only for items that have a child, since a leaf is
        // neither.
        if (child != nullptr)
            out << ((record.state & TVIS_EXPANDED) ? " (expanded)" : " (collapsed)");
        if (record.state & TVIS_SELECTED)
            out << " (selected)";
        out << "\n";
        printTreeItems(out, tree, child, indent + "  ");
    }
}

void printTabs(std::ostream& out, HWND tabs, const std::string& indent) {
    const LRESULT count = SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
    // TCM_GETCURSEL answers -1 when no tab is selected, and no index matches that.
    const LRESULT selected = SendMessageA(tabs, TCM_GETCURSEL, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char buffer[256] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        out << indent << "tab " << i << ": " << quoted(buffer)
            << (i == selected ? " (selected)" : "") << "\n";
    }
}

// A button's check state, for the kinds that have one.
const char* checkState(HWND button) {
    // Only check-box and radio-button styles carry a check state; push buttons, group boxes and
    // the rest answer nullptr, so their line gets no state.
    switch (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        break;
    default:
        return nullptr;
    }
    switch (SendMessageA(button, BM_GETCHECK, 0, 0)) {
    case BST_CHECKED:
        return "checked";
    case BST_INDETERMINATE:
        return "indeterminate";
    default:
        return "unchecked";
    }
}

void printControls(std::ostream& out, HWND parent, const std::string& indent) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string kind = classOf(child);
        // #32770 is the standard dialog class, so a child dialog, a page here, is printed as page
        // instead of that class name.
        out << indent << GetDlgCtrlID(child) << " " << (kind == "#32770" ? "page" : kind) << " "
            << quoted(textOf(child));
        if (kind == "Button")
            if (const char* state = checkState(child))
                out << " (" << state << ")";
        if (kind == TRACKBAR_CLASSA)
            out << " (position " << SendMessageA(child, TBM_GETPOS, 0, 0) << ")";
        if (!IsWindowEnabled(child))
            out << " (disabled)";
        if (!IsWindowVisible(child))
            out << " (hidden)";
        if (GetFocus() == child)
            out << " (focus)";
        out << "\n";
        const std::string inner = indent + "  ";
        // Combo boxes, list boxes, list views and trees get their items printed and are not
        // descended into, so their own child windows, such as a combo's edit or a list view's
        // header, are not listed as controls.
        if (kind == "ComboBox")
            printItems(out, itemTexts(child, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT),
                       SendMessageA(child, CB_GETCURSEL, 0, 0), inner);
        else if (kind == "ListBox")
            printItems(out, itemTexts(child, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT),
                       SendMessageA(child, LB_GETCURSEL, 0, 0), inner);
        else if (kind == WC_LISTVIEWA)
            printListView(out, child, inner);
        else if (kind == WC_TREEVIEWA)
            printTreeItems(
                out, child,
                reinterpret_cast<HTREEITEM>(SendMessageA(child, TVM_GETNEXTITEM, TVGN_ROOT, 0)),
                inner);
        else {
            // A tab control lists its tabs first and then falls through to the child walk like any
            // other window, which reaches pages parented to it.
            if (kind == WC_TABCONTROLA)
                printTabs(out, child, inner);
            if (IsWindowVisible(child))           // the controls of a page not shown are not seen
                printControls(out, child, inner); // pages, in a tab control or the dialog
        }
    }
}

} // namespace

// The dialog line shows its title and whether it is disabled; its controls start two spaces in.
std::string dialogContents(HWND dialog) {
    std::ostringstream out;
    out << "dialog " << quoted(textOf(dialog)) << (IsWindowEnabled(dialog) ? "" : " (disabled)")
        << "\n";
    printControls(out, dialog, "  ");
    return out.str();
}

} // namespace plughost
