// The operator: the person at the screen. Actions find their window the way a person does (a
// dialog by template id or caption, a control by id inside it) and act only through the messages
// a real mouse and keyboard produce, so the dialogs run their own handlers. Actions are queued
// (operatorQueue().push(...)) for modal loops to run, or performed at once on open windows.
#pragma once

#include "win32/CxxApi.h"
#include "win32/OperatorQueue.h"
#include "win32/WinTreeView.h"
#include "win32/WinUser.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace win32 {

struct WIN32_CXX_API Target {
    int dialogId = 0;    // the template id, or 0 to find the dialog by caption
    std::string caption; // used when dialogId is 0
    int controlId = 0;   // 0: the dialog itself

    static Target dialog(int templateId);
    static Target titled(std::string caption);
    Target control(int id) const;
    std::string describe() const;
};

// The open dialog (the innermost, i.e. most recent, when several match), or null.
WIN32_CXX_API HWND findDialog(const Target& target);
// The dialog, or the control with the id among its descendants (child dialogs included).
WIN32_CXX_API HWND findTarget(const Target& target);

// A dialog open as a window of its own (not a page inside another).
struct WIN32_CXX_API OpenDialog {
    HWND window = nullptr;
    int templateId = 0;
    std::string caption;
};
// The open dialogs, in the order they were opened.
WIN32_CXX_API std::vector<OpenDialog> openDialogs();
// The open dialogs as failures name them: 107 "Trap Settings", 210 "Object(Group)"; or "none".
WIN32_CXX_API std::string describeOpenDialogs();

enum Modifiers : unsigned { NoModifiers = 0, Ctrl = 1, Shift = 2 };

// One level of a tree item's path: the item with this exact text, or the nth item of the level.
struct WIN32_CXX_API TreeStep {
    TreeStep(const char* itemText) : text(itemText) {}
    TreeStep(std::string itemText) : text(std::move(itemText)) {}
    TreeStep(int nth) : index(nth) {}
    std::string text;
    int index = -1;
};
using TreePath = std::vector<TreeStep>;

// The tree's item at the path from its root items, or null.
WIN32_CXX_API HTREEITEM treeItemAt(HWND tree, const TreePath& path);

namespace op {

// Focus to the control as a click into it would, then each character as its key presses
// (WM_KEYDOWN / WM_KEYUP, Shift when needed; translation makes the WM_CHAR); a non-ASCII byte is
// posted as WM_CHAR alone. An editable combo's text goes to its edit.
WIN32_CXX_API std::unique_ptr<OperatorAction> type(Target control, std::string text);
// As type, after selecting the whole text; an empty text deletes the selection.
WIN32_CXX_API std::unique_ptr<OperatorAction> replaceText(Target control, std::string text);
// Mouse-down and mouse-up on the control.
WIN32_CXX_API std::unique_ptr<OperatorAction> focus(Target control);
// A left click at the centre of a control, or of the dialog's client area; hidden or disabled
// targets fail the action.
WIN32_CXX_API std::unique_ptr<OperatorAction> click(Target target);
WIN32_CXX_API std::unique_ptr<OperatorAction> doubleClick(Target target);
// The dialog's close box: WM_SYSCOMMAND SC_CLOSE.
WIN32_CXX_API std::unique_ptr<OperatorAction> closeBox(Target dialog);
// A combo or list box item, by index or by exact text (a missing item fails the action).
WIN32_CXX_API std::unique_ptr<OperatorAction> choose(Target control, int index);
WIN32_CXX_API std::unique_ptr<OperatorAction> choose(Target control, std::string text);
// Opens a combo's list and closes it without a choice.
WIN32_CXX_API std::unique_ptr<OperatorAction> dismiss(Target combo);
// A key pressed and released on the focus window (the dialog when nothing has the focus), with
// modifiers held while it is handled.
WIN32_CXX_API std::unique_ptr<OperatorAction> pressKey(Target dialog, int virtualKey,
                                                       unsigned modifiers = NoModifiers);
// A list view's cell (row, column) clicked at its centre: left, double or right button, with
// modifiers held. A row outside the visible rows fails the action.
WIN32_CXX_API std::unique_ptr<OperatorAction> clickCell(Target list, int row, int column,
                                                        unsigned modifiers = NoModifiers);
WIN32_CXX_API std::unique_ptr<OperatorAction> doubleClickCell(Target list, int row, int column);
WIN32_CXX_API std::unique_ptr<OperatorAction> rightClickCell(Target list, int row, int column);
// A click, or a right click, below the last row of a list view.
WIN32_CXX_API std::unique_ptr<OperatorAction> clickListSpace(Target list);
WIN32_CXX_API std::unique_ptr<OperatorAction> rightClickListSpace(Target list);
// A click on the row's check box when its tick differs from on.
WIN32_CXX_API std::unique_ptr<OperatorAction> tick(Target list, int row, bool on);
// A tree item found by its path, clicked or double-clicked at its label; an item inside a
// collapsed branch fails the action, one scrolled out of view is scrolled in first.
WIN32_CXX_API std::unique_ptr<OperatorAction> clickTreeItem(Target tree, TreePath path);
WIN32_CXX_API std::unique_ptr<OperatorAction> doubleClickTreeItem(Target tree, TreePath path);
// A click on the item's expand button when its expansion differs from the one asked for.
WIN32_CXX_API std::unique_ptr<OperatorAction> expandTreeItem(Target tree, TreePath path,
                                                             bool expanded = true);
// A click on tab index of a tab control (the control's own mouse-down handling selects it).
WIN32_CXX_API std::unique_ptr<OperatorAction> clickTab(Target tabControl, int index);
// The trackbar's thumb dragged to the position: mouse-down on the thumb, the move, mouse-up.
WIN32_CXX_API std::unique_ptr<OperatorAction> setTrackbar(Target trackbar, int position);
// The cursor moved over the centre of a control, or of a list view's cell: WM_SETCURSOR is sent
// and WM_MOUSEMOVE posted to the window under it.
WIN32_CXX_API std::unique_ptr<OperatorAction> hover(Target control);
WIN32_CXX_API std::unique_ptr<OperatorAction> hoverCell(Target list, int row, int column);
// The window's frame dragged to a new rectangle (screen coordinates for a top-level window):
// the window is moved and sized as SetWindowPos does, with its WM_SIZE.
WIN32_CXX_API std::unique_ptr<OperatorAction> resize(Target window, RECT rect);
// Runs the loop until nothing is queued and nothing needs painting.
WIN32_CXX_API std::unique_ptr<OperatorAction> waitUntilIdle();
// Only looks: waits for the dialog to be open, then hands its window to the check, in its turn
// among the queued actions (a test reads the dialog while its modal loop runs).
WIN32_CXX_API std::unique_ptr<OperatorAction> look(Target dialog, std::function<void(HWND)> check);

} // namespace op

// Performs an action now on an open window and handles what it caused until idle.
WIN32_CXX_API void perform(std::unique_ptr<OperatorAction> action);

} // namespace win32
