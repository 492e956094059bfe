// AcroView operations of the application: menus and items titled by text objects, tools,
// selection servers, alerts, the modal bracket and cursors.
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/Paths.h"
#include "core/TextObjects.h"
#include "view/AcroViewOperations.h"
#include "view/Alerts.h"
#include "view/Cursors.h"
#include "view/FileDialogs.h"
#include "view/SelectionServers.h"
#include "view/Tools.h"

namespace host::acroview {

HostMenu MenuNewWithText(HostText title, const char* name, uint32_t extensionId) {
    // Each operation here first passes the fault point named after it, before any argument is
    // checked; GetLanguageScript alone has none.
    faults().enter("HostAcroViewMenuNewWithText");
    // MenuNew passes its own fault point too, so this operation passes two.
    return MenuNew(textObjects().bytes(title).c_str(), name, extensionId);
}

HostMenuItem MenuItemNewWithText(HostText title, const char* name, HostMenu submenu, uint16_t flag,
                                 char shortcut, uint32_t modifiers, HBITMAP icon,
                                 uint32_t extensionId) {
    faults().enter("HostAcroViewMenuItemNewWithText");
    return MenuItemNew(textObjects().bytes(title).c_str(), name, submenu, flag, shortcut, modifiers,
                       icon, extensionId);
}

void RegisterTool(HostToolRec* tool) {
    faults().enter("HostAcroViewRegisterTool");
    tools().registerTool(tool);
}

void SetActiveTool(HostToolRec* tool, uint16_t persistent) {
    faults().enter("HostAcroViewSetActiveTool");
    tools().setActive(tool, persistent);
}

HostToolRec* GetActiveTool() {
    faults().enter("HostAcroViewGetActiveTool");
    return tools().active();
}

HostToolRec* GetFallbackTool() {
    faults().enter("HostAcroViewGetFallbackTool");
    return tools().fallback();
}

void RegisterSelectionServer(HostSelectionServerRec* server) {
    faults().enter("HostAcroViewRegisterSelectionServer");
    selectionServers().registerServer(server);
}

HostSelectionServerRec* GetSelectionServer(HostAtom type) {
    faults().enter("HostAcroViewGetSelectionServer");
    return selectionServers().byType(type);
}

void AlertNote(const char* text) {
    faults().enter("HostAcroViewAlertNote");
    // Only a null text raises BadParameter; an empty one is still shown.
    if (text == nullptr)
        raise(BadParameter);
    alerts().note(text);
}

uint16_t AlertConfirm(const char* text) {
    faults().enter("HostAcroViewAlertConfirm");
    if (text == nullptr)
        raise(BadParameter);
    return alerts().confirm(text) ? 1 : 0;
}

// The flag is not read; beginModal and endModal bracket the modal state between them.
void BeginModal(uint16_t /*flag*/) {
    faults().enter("HostAcroViewBeginModal");
    alerts().beginModal();
}

void EndModal() {
    faults().enter("HostAcroViewEndModal");
    alerts().endModal();
}

// Always 0.
int32_t GetLanguageScript() {
    return 0;
}

HostCursor GetStandardCursor(int32_t id) {
    faults().enter("HostAcroViewGetStandardCursor");
    return cursors().standard(id);
}

void SetCursor(HostCursor cursor) {
    faults().enter("HostAcroViewSetCursor");
    cursors().show(cursor);
}

uint16_t ChooseFolderDialog(HostFileDialogParams* params, HostFileSys* fileSys, HostPath* path) {
    faults().enter("HostAcroViewChooseFolderDialog");
    // All three outputs are required. A cancelled dialog returns 0 and leaves *fileSys and *path
    // as they were.
    if (params == nullptr || fileSys == nullptr || path == nullptr)
        raise(BadParameter);
    HostPath chosen = nullptr;
    if (!fileDialogs().chooseFolder(*params, chosen))
        return 0;
    *fileSys = paths().defaultFileSys();
    *path = chosen;
    return 1;
}

uint16_t OpenFileDialog(HostFileDialogParams* params, HostFileSys* fileSys, HostPath** list,
                        uint16_t* count, void*) {
    faults().enter("HostAcroViewOpenFileDialog");
    // Here fileSys may be null. On success, the selection comes back as the dialog's open list and
    // count rather than as the single path openFile filled in.
    if (params == nullptr || list == nullptr || count == nullptr)
        raise(BadParameter);
    HostPath chosen = nullptr;
    if (!fileDialogs().openFile(*params, chosen))
        return 0;
    if (fileSys != nullptr)
        *fileSys = paths().defaultFileSys();
    *list = fileDialogs().openList();
    *count = fileDialogs().openCount();
    return 1;
}

uint16_t SaveFileDialog(HostFileDialogParams* params, HostFileSys* fileSys, HostPath* path, void*) {
    faults().enter("HostAcroViewSaveFileDialog");
    // fileSys may be null; path gets the chosen path only when the dialog is accepted.
    if (params == nullptr || path == nullptr)
        raise(BadParameter);
    HostPath chosen = nullptr;
    if (!fileDialogs().saveFile(*params, chosen))
        return 0;
    if (fileSys != nullptr)
        *fileSys = paths().defaultFileSys();
    *path = chosen;
    return 1;
}

} // namespace host::acroview
