/*
 * Notification handlers for the screen documents. Opening a view creates its record, and closing
 * frees it, erases it from g_ScreenDocDataMap and clears the view's undo list. The two globals
 * here track the modeless settings window, which a close may destroy. MarkHalftonePages rewrites a
 * marker key in the page dictionaries of the screened pages. The remaining handlers clear the PDE
 * selection, redraw all documents or do nothing.
 */
#include "ScreenDocNotifications.h"

#include "PluginStartup.h"
#include "ScreenAtoms.h"
#include "ScreenDocData.h"
#include "ScreenPageObjects.h"
#include "ScreenRedraw.h"

CWnd* g_pModelessSettingsDlg = nullptr;
bool g_bModelessSettingsOpen = false;

namespace {

// This clears the open flag even when no window object exists. It destroys the window before
// deleting its object and leaves the pointer null.
void DestroyModelessSettingsWindow() {
    g_bModelessSettingsOpen = false;
    if (g_pModelessSettingsDlg != nullptr) {
        g_pModelessSettingsDlg->DestroyWindow();
        delete g_pModelessSettingsDlg;
        g_pModelessSettingsDlg = nullptr;
    }
}

} // namespace

void OnScreenDocDidOpen(void* view, void* /*clientData*/) {
    CreateScreenDocData(static_cast<HostDocView>(view));
}

void OnScreenDocWillClose(void* view, void* /*clientData*/) {
    const auto docView = static_cast<HostDocView>(view);
    // The record's contents are freed before the record itself. The map entry is erased whether or
    // not a record was found.
    if (ScreenDocData* data = FindScreenDocData(docView)) {
        FreeScreenDocData(data);
        delete data;
    }
    g_ScreenDocDataMap.erase(docView);
    // The settings window shows one document's objects: it goes when a document closes while
    // another stays open.
    if (g_ScreenDocDataMap.size() == 1)
        DestroyModelessSettingsWindow();
    HostAcroViewDocClearUndos(docView);
}

// Looks up the selection server registered as "PDE" and calls its removeItem procedure for the
// view. Nothing happens when that server or procedure is absent.
void ClearPdeSelection(void* view, void* /*clientData*/) {
    HostSelectionServerRec* server = HostAcroViewGetSelectionServer(HostCoreAtomFromString("PDE"));
    if (server == nullptr || server->removeItem == nullptr)
        return;
    HostProcAs<HostSelectionServerItemProc>(server->removeItem)(static_cast<HostDocView>(view), 0,
                                                                nullptr, 1);
}

// Acts only on a document whose view has scanned screen data and a readable page tree. The marker
// is first removed from every page in vecScreenedPages, then set to true on each page
// ScreenedPagesOf returns, so pages no longer screened lose it. Page objects that are not
// dictionaries are skipped.
void MarkHalftonePages(void* document, void* /*clientData*/) {
    const auto doc = static_cast<HostDocument>(document);
    const HostDocView view = HostAcroViewDocViewFromDocument(doc);
    ScreenDocData* data = view != nullptr ? FindScreenDocData(view) : nullptr;
    if (data == nullptr || !data->bScanned)
        return;
    const std::vector<int32_t> pages = ScreenedPagesOf(*data->pObjectList);

    const HostCosDocument cosDoc = HostPDModelGetCosDocument(doc);
    if (!PageTreeIsReadable(doc))
        return;

    const HostAtom marker = HostCoreAtomFromString(kHalftonePageMarker);
    for (int32_t index : data->vecScreenedPages) {
        const HostCosObj page = FindPageObject(view, index);
        if (HostCosGetTypeCode(page) == HostCosDict)
            HostCosRemoveDictKey(page, marker);
    }
    for (int32_t index : pages) {
        const HostCosObj page = FindPageObject(view, index);
        if (HostCosGetTypeCode(page) == HostCosDict)
            HostCosPutDictValue(page, marker, HostCosMakeBoolean(cosDoc, 0, 1));
    }
}

void OnScreenRedrawNotification(void* /*unused*/, void* clientData) {
    RedrawAllDocuments(clientData);
}

void OnScreenIgnoredNotification(void* /*view*/, void* /*clientData*/) {}
