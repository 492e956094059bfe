// The operator's mouse and keyboard actions: every one posts the messages a real mouse or
// keyboard would, so PreTranslateMessage, the dialog manager and the controls see them.
#include "ControlProcs.h"
#include "Keyboard.h"
#include "TargetedAction.h"
#include "WindowTable.h"

#include "win32/ModalLoop.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"
#include "win32/WinDialogs.h"
#include "win32/WinGeometry.h"
#include "win32/WinListView.h"
#include "win32/WinTabControl.h"
#include "win32/WinTrackbar.h"
#include "win32/WinTreeView.h"

#include <utility>

namespace win32 {
namespace {

// Button messages at the centre of a window, delivered to the window under that point.
void postClick(HWND target, UINT down, UINT up, bool twice = false) {
    RECT rect;
    GetClientRect(target, &rect);
    postMouseAt(target, {rect.right / 2, rect.bottom / 2}, down, up, 0, twice);
}

void postKey(HWND window, int key, unsigned modifiers) {
    if (modifiers & Ctrl)
        post(window, WM_KEYDOWN, VK_CONTROL, 1);
    if (modifiers & Shift)
        post(window, WM_KEYDOWN, VK_SHIFT, 1);
    post(window, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
    post(window, WM_KEYUP, static_cast<WPARAM>(key), 1);
    if (modifiers & Shift)
        post(window, WM_KEYUP, VK_SHIFT, 1);
    if (modifiers & Ctrl)
        post(window, WM_KEYUP, VK_CONTROL, 1);
}

// The window typing reaches: an editable combo's edit, else the control itself.
HWND typingWindow(HWND control) {
    Window* window = findWindow(control);
    if (window && window->className == "ComboBox" && !window->children.empty())
        return window->children.front();
    return control;
}

void focusByClick(HWND control) {
    HWND typing = typingWindow(control);
    if (GetFocus() != typing) {
        postClick(typing, WM_LBUTTONDOWN, WM_LBUTTONUP);
        pumpUntilIdle();
    }
}

// The kind of control that takes no typing of its own, for the failure that says so; null for
// the kinds that do (edits, combo boxes, list boxes).
const char* untypeableKind(HWND control) {
    static const std::pair<const char*, const char*> kinds[] = {
        {WC_LISTVIEWA, "list view"},     {WC_TREEVIEWA, "tree view"},   {"Button", "button"},
        {WC_TABCONTROLA, "tab control"}, {TRACKBAR_CLASSA, "trackbar"}, {"Static", "label"}};
    const std::string& className = findWindow(control)->className;
    for (const auto& [name, kind] : kinds)
        if (className == name)
            return kind;
    return nullptr;
}

// The keyboard focus when it is an in-place editor open over the control: a shown edit or combo
// box (or a combo's edit), not the control itself, whose window lies over the control's.
HWND editorOver(HWND control) {
    HWND focus = GetFocus();
    if (!focus || focus == control || !IsWindowVisible(focus))
        return nullptr;
    HWND box = focus;
    if (Window* parent = findWindow(GetParent(focus)); parent && parent->className == "ComboBox")
        box = GetParent(focus);
    const std::string& className = findWindow(box)->className;
    if (box == control || (className != "Edit" && className != "ComboBox"))
        return nullptr;
    RECT editor, under;
    GetWindowRect(box, &editor);
    GetWindowRect(control, &under);
    const bool over = editor.left < under.right && under.left < editor.right &&
                      editor.top < under.bottom && under.top < editor.bottom;
    return over ? focus : nullptr;
}

// The window the text goes to: the control once a click has given it the focus, or the
// in-place editor open over it. A list view, tree, button, tab or trackbar is not typed into
// where the mouse happens to be: without an editor open over it the action fails.
HWND typingFocus(HWND control, const std::string& what) {
    if (const char* kind = untypeableKind(control)) {
        if (HWND editor = editorOver(control))
            return editor;
        throw UntypeableControlError("cannot " + what + ": it is a " + kind +
                                         (std::string(kind) == "list view"
                                              ? " and no cell editor is open over it"
                                              : ", which takes no typing"),
                                     kind);
    }
    if (HWND editor = editorOver(control))
        return editor;
    focusByClick(control);
    HWND focus = GetFocus();
    if (focus != typingWindow(control) && focus != control && focus != editorOver(control))
        throw OperatorError("cannot " + what + ": a click on it does not give it the focus");
    return focus;
}

void typeText(HWND control, const std::string& text, bool replace, const std::string& what) {
    HWND focus = typingFocus(control, what);
    if (replace) {
        SendMessageA(focus, EM_SETSEL, 0, -1);
        // Nothing to type over the selection: it is deleted, as a person empties a field.
        if (text.empty())
            postKey(focus, VK_DELETE, NoModifiers);
    }
    for (char character : text) {
        int key = 0;
        bool shift = false;
        if (keyForCharacter(character, key, shift))
            postKey(focus, key, shift ? Shift : NoModifiers);
        else
            post(focus, WM_CHAR, static_cast<unsigned char>(character), 1);
    }
}

int itemIndex(HWND control, const std::string& text, const std::string& what) {
    Window* window = findWindow(control);
    UINT find = window && window->className == "ListBox" ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT;
    LRESULT index = SendMessageA(control, find, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(text.c_str()));
    if (index < 0)
        throw OperatorError("cannot " + what + ": it has no item \"" + text + "\"");
    return static_cast<int>(index);
}

// A click that opens a combo's list: on its drop button, which an editable combo's edit does not
// cover; a list box is clicked at its centre.
void postOpeningClick(HWND control) {
    Window* window = findWindow(control);
    if (!window || window->className != "ComboBox") {
        postClick(control, WM_LBUTTONDOWN, WM_LBUTTONUP);
        return;
    }
    RECT rect;
    GetClientRect(control, &rect);
    postMouseAt(control, {rect.right - comboDropButtonWidth / 2, rect.bottom / 2}, WM_LBUTTONDOWN,
                WM_LBUTTONUP, 0, false);
}

void chooseIndex(HWND control, int index, const std::string& what) {
    Window* window = findWindow(control);
    UINT count = window && window->className == "ListBox" ? LB_GETCOUNT : CB_GETCOUNT;
    if (index < 0 || index >= SendMessageA(control, count, 0, 0))
        throw OperatorError("cannot " + what + ": it has no item " + std::to_string(index));
    postOpeningClick(control);
    post(control, operatorChooseItem, static_cast<WPARAM>(index), 0);
}

class Look : public OperatorAction {
public:
    Look(Target dialog, std::function<void(HWND)> check)
        : dialog_(std::move(dialog)), check_(std::move(check)) {}
    std::string describe() const override { return "look at " + dialog_.describe(); }
    bool ready(ModalLoop*) const override { return findDialog(dialog_) != nullptr; }
    void perform(ModalLoop*) override { check_(findDialog(dialog_)); }

private:
    Target dialog_;
    std::function<void(HWND)> check_;
};

class WaitUntilIdle : public OperatorAction {
public:
    std::string describe() const override { return "wait until idle"; }
    bool ready(ModalLoop*) const override { return true; }
    void perform(ModalLoop*) override { pumpUntilIdle(); }
};

} // namespace

namespace op {

std::unique_ptr<OperatorAction> type(Target control, std::string text) {
    return std::make_unique<TargetedAction>(
        std::move(control), "type \"" + text + "\" into",
        [text](HWND target, const std::string& what) { typeText(target, text, false, what); });
}

std::unique_ptr<OperatorAction> replaceText(Target control, std::string text) {
    return std::make_unique<TargetedAction>(
        std::move(control), "replace the text with \"" + text + "\" in",
        [text](HWND target, const std::string& what) { typeText(target, text, true, what); });
}

std::unique_ptr<OperatorAction> focus(Target control) {
    return std::make_unique<TargetedAction>(
        std::move(control), "focus", [](HWND target, const std::string&) {
            postClick(typingWindow(target), WM_LBUTTONDOWN, WM_LBUTTONUP);
        });
}

std::unique_ptr<OperatorAction> click(Target target) {
    return std::make_unique<TargetedAction>(
        std::move(target), "click",
        [](HWND window, const std::string&) { postClick(window, WM_LBUTTONDOWN, WM_LBUTTONUP); });
}

std::unique_ptr<OperatorAction> doubleClick(Target target) {
    return std::make_unique<TargetedAction>(
        std::move(target), "double-click", [](HWND window, const std::string&) {
            postClick(window, WM_LBUTTONDOWN, WM_LBUTTONUP, true);
        });
}

std::unique_ptr<OperatorAction> closeBox(Target dialog) {
    dialog.controlId = 0;
    return std::make_unique<TargetedAction>(
        std::move(dialog), "close the window of",
        [](HWND window, const std::string&) { post(window, WM_SYSCOMMAND, SC_CLOSE, 0); });
}

std::unique_ptr<OperatorAction> resize(Target window, RECT rect) {
    window.controlId = 0;
    return std::make_unique<TargetedAction>(
        std::move(window), "resize the frame of", [rect](HWND target, const std::string&) {
            SetWindowPos(target, nullptr, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
        });
}

std::unique_ptr<OperatorAction> choose(Target control, int index) {
    return std::make_unique<TargetedAction>(
        std::move(control), "choose item " + std::to_string(index) + " of",
        [index](HWND target, const std::string& what) { chooseIndex(target, index, what); });
}

std::unique_ptr<OperatorAction> choose(Target control, std::string text) {
    return std::make_unique<TargetedAction>(std::move(control), "choose \"" + text + "\" in",
                                            [text](HWND target, const std::string& what) {
                                                chooseIndex(target, itemIndex(target, text, what),
                                                            what);
                                            });
}

std::unique_ptr<OperatorAction> dismiss(Target combo) {
    return std::make_unique<TargetedAction>(std::move(combo), "open and dismiss the list of",
                                            [](HWND target, const std::string&) {
                                                postOpeningClick(target);
                                                post(target, operatorDismissList, 0, 0);
                                            });
}

std::unique_ptr<OperatorAction> pressKey(Target dialog, int virtualKey, unsigned modifiers) {
    return std::make_unique<TargetedAction>(
        std::move(dialog), "press key " + std::to_string(virtualKey) + " in",
        [virtualKey, modifiers](HWND target, const std::string&) {
            HWND focus = GetFocus();
            bool inside =
                focus && (focus == topLevelOf(target) || topLevelOf(focus) == topLevelOf(target));
            postKey(inside ? focus : target, virtualKey, modifiers);
        });
}

std::unique_ptr<OperatorAction> waitUntilIdle() {
    return std::make_unique<WaitUntilIdle>();
}

std::unique_ptr<OperatorAction> look(Target dialog, std::function<void(HWND)> check) {
    return std::make_unique<Look>(std::move(dialog), std::move(check));
}

} // namespace op

void perform(std::unique_ptr<OperatorAction> action) {
    if (!action->ready(ModalLoop::innermost()))
        throw OperatorError("the operator cannot " + action->describe() +
                            ": its window is not open; open windows: " + describeOpenWindows());
    action->perform(ModalLoop::innermost());
    pumpUntilIdle();
}

} // namespace win32
