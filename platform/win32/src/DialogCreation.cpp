// Dialogs made from templates: the window, its controls, the combo boxes' initial items, then
// WM_INITDIALOG; modal runs with their own loop, modeless dialogs served by any loop.
#include "ControlProcs.h"
#include "DialogData.h"
#include "DialogNavigation.h"
#include "WindowCreation.h"

#include "win32/MessagePump.h"
#include "win32/ModalLoop.h"
#include "win32/ResourceTables.h"
#include "win32/WinDialogs.h"
#include "win32/WindowState.h"

#include <cstring>

namespace win32 {
namespace {

// Dialog units of "MS Shell Dlg" 8: base units 6 x 13, rounded half up.
int unitsToX(int units) {
    // Widths use 6/4 pixels per unit and heights 13/8, adding half the divisor to round. For
    // example, 10 units across give (60 + 2) / 4 = 15 pixels.
    return (units * 6 + 2) / 4;
}
int unitsToY(int units) {
    // For example, 14 units down give (182 + 4) / 8 = 23 pixels.
    return (units * 13 + 4) / 8;
}

// Only an integer resource name carries an id; a string name gives 0.
int idOfName(LPCSTR name) {
    return IS_INTRESOURCE(name) ? static_cast<int>(reinterpret_cast<ULONG_PTR>(name)) : 0;
}

class DialogLoop : public ModalLoop {
public:
    explicit DialogLoop(HWND dialog) : ModalLoop("dialog", dialog) {}

    std::string describe() const override {
        std::string text = "dialog " + std::to_string(dialogTemplateId(window()));
        if (Window* record = findWindow(window()))
            text += " \"" + record->text + "\"";
        return text;
    }

protected:
    // Dialogs without a PreTranslateMessage of their own get the dialog manager's keys here.
    bool filter(MSG& msg) override {
        // holdingDialog answers the outermost dialog, so keys aimed at controls of a nested dialog
        // are still filtered through the top dialog.
        HWND dialog = holdingDialog(msg.hwnd);
        if (!dialog || hasPreTranslateStep(dialog))
            return false;
        return IsDialogMessageA(dialog, &msg) != FALSE;
    }
};

// Creates the template's controls in order, converting dialog units to pixels. A control that
// fails to be made is skipped and the rest are still created. Answers the first enabled tab stop,
// or null.
HWND createControls(HWND dialog, const DialogTemplate& source, HINSTANCE instance) {
    HWND firstTabStop = nullptr;
    for (const DialogControl& control : source.controls) {
        HWND made = CreateWindowExA(
            control.exStyle, control.className.c_str(), control.text.c_str(),
            control.style | WS_CHILD, unitsToX(control.x), unitsToY(control.y),
            unitsToX(control.cx), unitsToY(control.cy), dialog,
            reinterpret_cast<HMENU>(static_cast<LONG_PTR>(control.id)), instance, nullptr);
        if (!made)
            continue;
        // Initialisation data: combo items in order, before WM_INITDIALOG.
        for (const std::string& item : control.items)
            SendMessageA(made, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        if (!firstTabStop && (control.style & WS_TABSTOP) && !(control.style & WS_DISABLED))
            firstTabStop = made;
    }
    return firstTabStop;
}

HWND createDialog(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param,
                  bool modal) {
    const DialogTemplate* source = findDialogTemplate(instance, name);
    if (!source) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    DWORD style = source->style;
    bool visible = (style & WS_VISIBLE) != 0;
    // WS_VISIBLE is held back so the dialog is shown only after its controls exist and
    // WM_INITDIALOG has run.
    style &= ~WS_VISIBLE;
    Window sizing;
    sizing.style = style;
    // A scratch record holding only the style gives the frame thickness. Adding it makes the
    // template size the client size.
    RECT frame = frameOf(sizing);
    int width = unitsToX(source->cx) + frame.left + frame.right;
    int height = unitsToY(source->cy) + frame.top + frame.bottom;
    int templateId = idOfName(name);
    HWND dialog = createWindow(source->exStyle, "#32770", source->caption.c_str(), style,
                               unitsToX(source->x), unitsToY(source->y), width, height, parent,
                               nullptr, instance, nullptr, [&](Window& window) {
                                   // The DLGPROC is stored in the zeroed extra bytes at
                                   // DWLP_DLGPROC, where dialogProc can read it.
                                   window.proc = dialogProc;
                                   window.extraBytes.assign(DLGWINDOWEXTRA + 2, 0);
                                   auto data = std::make_unique<DialogData>();
                                   data->templateId = templateId;
                                   window.control = std::move(data);
                                   LONG_PTR procValue = reinterpret_cast<LONG_PTR>(proc);
                                   std::memcpy(window.extraBytes.data() + DWLP_DLGPROC, &procValue,
                                               sizeof procValue);
                               });
    if (!dialog)
        return nullptr;
    HWND firstTabStop = createControls(dialog, *source, instance);
    // Creating a control may destroy the dialog, so each later step checks that the dialog still
    // exists.
    if (!IsWindow(dialog))
        return nullptr;
    (void)modal;
    // A nonzero answer from WM_INITDIALOG lets the manager set the focus to the first control in
    // tab order. That control's text is fully selected when its DLGC code has DLGC_HASSETSEL.
    if (SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), param) &&
        IsWindow(dialog)) {
        std::vector<HWND> order = tabOrder(dialog);
        HWND first = order.empty() ? nullptr : order.front();
        if (first) {
            SetFocus(first);
            if (SendMessageA(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageA(first, EM_SETSEL, 0, -1);
        }
    }
    if (visible && IsWindow(dialog))
        ShowWindow(dialog, SW_SHOW);
    return IsWindow(dialog) ? dialog : nullptr;
}

// Puts the owner back as it was on every way out of a modal run.
class ModalScope {
public:
    // Records the focus, and whether the owner was enabled, before the dialog exists. An owner
    // that was already disabled stays disabled.
    ModalScope(HWND owner) : owner_(owner), focus_(GetFocus()) {
        ownerWasEnabled_ = owner_ && IsWindowEnabled(owner_);
    }
    void disableOwner() {
        if (ownerWasEnabled_)
            EnableWindow(owner_, FALSE);
    }
    void setDialog(HWND dialog) { dialog_ = dialog; }
    // The order is: re-enable the owner, destroy the dialog, activate the owner, and then return
    // the old focus only when it is still inside the owner.
    ~ModalScope() {
        if (ownerWasEnabled_ && IsWindow(owner_))
            EnableWindow(owner_, TRUE);
        if (IsWindow(dialog_))
            DestroyWindow(dialog_);
        // The owner gets back the focus it had when the dialog came up.
        if (owner_ && IsWindow(owner_)) {
            SetActiveWindow(owner_);
            if (focus_ && IsWindow(focus_) && topLevelOf(focus_) == owner_)
                SetFocus(focus_);
        }
    }

private:
    HWND owner_;
    HWND focus_;
    HWND dialog_ = nullptr;
    bool ownerWasEnabled_ = false;
};

} // namespace

int dialogTemplateId(HWND dialog) {
    DialogData* data = dialogDataOf(dialog);
    return data ? data->templateId : 0;
}

} // namespace win32

using namespace win32;

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    return createDialog(instance, name, parent, proc, param, false);
}

// Answers -1 when the template is missing or the dialog cannot be made; otherwise it answers the
// value passed to EndDialog.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    if (!findDialogTemplate(instance, name)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return -1;
    }
    HWND owner = parent ? topLevelOf(parent) : nullptr;
    ModalScope scope(owner);
    HWND dialog = createDialog(instance, name, owner, proc, param, true);
    if (!dialog)
        return -1;
    scope.setDialog(dialog);
    // The owner is disabled only after the dialog exists, so a failed creation leaves it
    // untouched. The scope undoes this on every return.
    scope.disableOwner();
    DialogData* data = dialogDataOf(dialog);
    if (data->ended)
        return data->result; // ended from WM_INITDIALOG
    DialogLoop loop(dialog);
    // Linking the loop to the data lets EndDialog end it. The link is cleared afterwards because
    // the loop object dies on return.
    data->loop = &loop;
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    INT_PTR result = loop.run();
    if (DialogData* still = dialogDataOf(dialog))
        still->loop = nullptr;
    return result;
}

// Works for modal and modeless dialogs. The stored result is what DialogBoxParamA answers directly
// when EndDialog ran inside WM_INITDIALOG.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogData* data = dialogDataOf(dialog);
    if (!data)
        return FALSE;
    data->ended = true;
    data->result = result;
    // The window stays until the handler returns and the loop ends; a modeless dialog hides.
    if (data->loop)
        data->loop->end(result);
    else
        ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
