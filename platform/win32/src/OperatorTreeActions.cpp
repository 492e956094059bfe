// The operator's actions on tree views: items found by their path, clicked, double-clicked,
// expanded and collapsed at their place on the screen.
#include "TargetedAction.h"
#include "TreeViewData.h"

#include <algorithm>

namespace win32 {
namespace {

// Joins the steps with "/", an index step as "#n" and a text step as its text: Root then index 2
// give tree item "Root/#2" of.
std::string pathName(const TreePath& path) {
    std::string name;
    for (const TreeStep& step : path)
        name += (name.empty() ? "" : "/") +
                (step.index >= 0 ? "#" + std::to_string(step.index) : step.text);
    return "tree item \"" + name + "\" of";
}

HWND requireTree(HWND target, const std::string& what) {
    // A window counts as a tree view when it has TreeViewData or the tree view class name; the
    // handle is returned unchanged so the calls can nest.
    if (!controlOf<TreeViewData>(target) && findWindow(target)->className != WC_TREEVIEWA)
        throw OperatorError("cannot " + what + ": it is not a tree view");
    return target;
}

HTREEITEM requireItem(HWND tree, const TreePath& path, const std::string& what) {
    HTREEITEM item = treeItemAt(tree, path);
    if (!item)
        throw OperatorError("cannot " + what + ": it has no such item");
    return item;
}

// The row of a shown item, scrolled into view as a person would drag the scroll bar.
RECT shownRow(HWND tree, HTREEITEM item, const std::string& what, bool labelOnly) {
    // visibleItems lists, in order, the rows that expanded ancestors show; an item missing from it
    // lies under a collapsed item and has no row to click.
    std::vector<HTREEITEM> shown = treeview::visibleItems(tree);
    auto at = std::find(shown.begin(), shown.end(), item);
    if (at == shown.end())
        throw OperatorError("cannot " + what + ": it is inside a collapsed item");
    int row = static_cast<int>(at - shown.begin());
    RECT client;
    GetClientRect(tree, &client);
    // Whole rows per page, at least one: a client area 100 high with rows 16 high gives 6.
    int perPage = std::max(1, static_cast<int>(client.bottom / treeview::rowHeight(tree)));
    int top = treeData(tree).topIndex;
    // A row outside the shown range is brought to the top by a thumb drag and an end-scroll, as a
    // person would: with top 0, 6 rows per page and row 10, the tree scrolls to 10.
    if (row < top || row >= top + perPage) {
        SendMessageA(tree, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, std::max(0, row)), 0);
        SendMessageA(tree, WM_VSCROLL, SB_ENDSCROLL, 0);
    }
    RECT rect{};
    // Measured after any scroll, so the rectangle is where the row stands now.
    treeview::itemRect(tree, item, rect, labelOnly);
    return rect;
}

void clickItem(HWND tree, const TreePath& path, const std::string& what, bool twice) {
    HTREEITEM item = requireItem(tree, path, what);
    RECT label = shownRow(tree, item, what, true);
    // Clicks the centre of the label; twice is passed on to postMouseAt for the double click.
    postMouseAt(tree, {(label.left + label.right) / 2, (label.top + label.bottom) / 2},
                WM_LBUTTONDOWN, WM_LBUTTONUP, 0, twice);
}

} // namespace

// Walks the path one level at a time from the roots: an index step picks by position, a text step
// takes the first item with exactly that text, and the found item's children become the next
// level. No tree data, an empty path, an index out of range or no matching text all give null.
HTREEITEM treeItemAt(HWND tree, const TreePath& path) {
    TreeViewData* data = controlOf<TreeViewData>(tree);
    if (!data || path.empty())
        return nullptr;
    const std::vector<HTREEITEM>* level = &data->roots;
    HTREEITEM found = nullptr;
    for (const TreeStep& step : path) {
        if (!level)
            return nullptr;
        found = nullptr;
        if (step.index >= 0) {
            if (static_cast<size_t>(step.index) < level->size())
                found = (*level)[size_t(step.index)];
        } else {
            for (HTREEITEM item : *level)
                if (data->items.at(item).text == step.text) {
                    found = item;
                    break;
                }
        }
        if (!found)
            return nullptr;
        level = &data->items.at(found).children;
    }
    return found;
}

namespace op {

std::unique_ptr<OperatorAction> clickTreeItem(Target tree, TreePath path) {
    std::string name = pathName(path);
    // The path is captured by value; the tree is checked and the item found only when the action
    // runs against its resolved window.
    return std::make_unique<TargetedAction>(
        std::move(tree), "click " + name, [path](HWND target, const std::string& what) {
            clickItem(requireTree(target, what), path, what, false);
        });
}

std::unique_ptr<OperatorAction> doubleClickTreeItem(Target tree, TreePath path) {
    std::string name = pathName(path);
    return std::make_unique<TargetedAction>(
        std::move(tree), "double-click " + name, [path](HWND target, const std::string& what) {
            clickItem(requireTree(target, what), path, what, true);
        });
}

std::unique_ptr<OperatorAction> expandTreeItem(Target tree, TreePath path, bool expanded) {
    std::string name = pathName(path);
    return std::make_unique<TargetedAction>(
        std::move(tree), std::string(expanded ? "expand " : "collapse ") + name,
        [path, expanded](HWND target, const std::string& what) {
            HWND treeView = requireTree(target, what);
            HTREEITEM item = requireItem(treeView, path, what);
            // An item without children, or a tree without expand buttons, has nothing to click; an
            // item already in the wanted state needs no click at all.
            if (treeview::itemOf(treeView, item)->children.empty())
                throw OperatorError("cannot " + what + ": it has no children");
            if (!hasStyle(treeView, TVS_HASBUTTONS))
                throw OperatorError("cannot " + what + ": the tree shows no expand buttons");
            bool now = treeview::itemOf(treeView, item)->state & TVIS_EXPANDED;
            if (now == expanded)
                return;
            RECT row = shownRow(treeView, item, what, false);
            // The button lies in the indent just left of the item's level: a root at level 0 gives
            // left 0 and is refused, and if indent were 20 a level 1 item would be clicked at x
            // 10, in the middle of its row.
            int left = treeview::levelOf(treeView, item) * treeview::indent;
            if (left < treeview::indent)
                throw OperatorError("cannot " + what + ": root items show no buttons here");
            postMouseAt(treeView, {left - treeview::indent / 2, (row.top + row.bottom) / 2},
                        WM_LBUTTONDOWN, WM_LBUTTONUP, 0);
        });
}

} // namespace op
} // namespace win32
