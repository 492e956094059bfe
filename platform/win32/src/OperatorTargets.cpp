// Finding windows as a person sees them.
#include "DialogData.h"
#include "DialogNavigation.h"

#include "win32/Operator.h"

namespace win32 {
namespace {

// Searches parent's tree depth first: GetDlgItem covers a direct child, then each child with a
// Window record is searched in turn and the first match wins. A parent with no Window record gives
// null at once.
HWND findControl(HWND parent, int id) {
    Window* window = findWindow(parent);
    if (!window)
        return nullptr;
    if (HWND direct = GetDlgItem(parent, id))
        return direct;
    // Then through child dialogs and other controls that hold controls (tab pages).
    for (HWND child : window->children) {
        Window* control = findWindow(child);
        // Combo boxes are not searched, so an id inside one is never matched.
        if (!control || control->className == "ComboBox")
            continue;
        if (HWND found = findControl(child, id))
            return found;
    }
    return nullptr;
}

} // namespace

Target Target::dialog(int templateId) {
    Target target;
    target.dialogId = templateId;
    return target;
}

Target Target::titled(std::string caption) {
    Target target;
    target.caption = std::move(caption);
    return target;
}

// Copies this target, keeping its dialog or caption, and adds the control id; the receiver is
// unchanged.
Target Target::control(int id) const {
    Target target = *this;
    target.controlId = id;
    return target;
}

// A zero dialogId means the caption is used: dialogId 101 with controlId 7 gives control 7 of
// dialog 101, while caption Save with no control gives "Save" in quotes.
std::string Target::describe() const {
    std::string text = dialogId ? "dialog " + std::to_string(dialogId) : "\"" + caption + "\"";
    if (controlId)
        text = "control " + std::to_string(controlId) + " of " + text;
    return text;
}

HWND findDialog(const Target& target) {
    std::vector<HWND> handles = WindowTable::instance().handles();
    // Later dialogs are the inner ones.
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        DialogData* data = dialogDataOf(*it);
        Window* window = findWindow(*it);
        // Only windows with dialog data that are not being destroyed count, and child dialogs are
        // not filtered out here as openDialogs does. A nonzero dialogId is compared with the
        // template id, otherwise the caption must equal the window text.
        if (!data || !window || window->destroying)
            continue;
        if (target.dialogId ? data->templateId == target.dialogId : window->text == target.caption)
            return *it;
    }
    return nullptr;
}

std::vector<OpenDialog> openDialogs() {
    std::vector<OpenDialog> dialogs;
    for (HWND handle : WindowTable::instance().handles()) {
        DialogData* data = dialogDataOf(handle);
        Window* window = findWindow(handle);
        if (data && window && !window->destroying && !(window->style & WS_CHILD))
            dialogs.push_back({handle, data->templateId, window->text});
    }
    return dialogs;
}

std::string describeOpenDialogs() {
    std::string text;
    for (const OpenDialog& dialog : openDialogs())
        text += (text.empty() ? "" : ", ") + std::to_string(dialog.templateId) + " \"" +
                dialog.caption + "\"";
    // Two dialogs give 101 "Open", 102 "Save"; no dialog gives none.
    return text.empty() ? "none" : text;
}

HWND findTarget(const Target& target) {
    HWND dialog = findDialog(target);
    // No dialog gives null, and a zero controlId gives the dialog itself.
    if (!dialog || !target.controlId)
        return dialog;
    return findControl(dialog, target.controlId);
}

} // namespace win32
