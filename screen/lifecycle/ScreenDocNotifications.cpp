#include "ScreenDocNotifications.h"

#include "CKelvostSettingsDlg.h"
#include "PdeSelectionServer.h"
#include "PluginStartup.h"
#include "ScreenAtoms.h"
#include "ScreenDocData.h"
#include "ScreenPageObjects.h"
#include "ScreenRedraw.h"

#include <unordered_set>

void OnScreenDocDidOpen(void* view, void* /*clientData*/) {
    CreateScreenDocData(static_cast<HostDocView>(view));
}

void OnScreenDocWillClose(void* view, void* /*clientData*/) {
    const auto docView = static_cast<HostDocView>(view);
    // The picks go with their outlines, so that no drawing procedure outlives its pick.
    ClearPdeSelectionOf(docView);
    if (ScreenDocData* data = FindScreenDocData(docView)) {
        FreeScreenDocData(data);
        delete data;
    }
    g_ScreenDocDataMap.erase(docView);
    // The settings window shows one document's objects: it goes when a document closes while
    // another stays open.
    if (g_ScreenDocDataMap.size() == 1)
        DestroyModelessSettingsDlg();
    HostAcroViewDocClearUndos(docView);
}

void ClearPdeSelection(void* view, void* /*clientData*/) {
    ClearPdeSelectionOf(static_cast<HostDocView>(view));
}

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
    // Only the pages marked before or now are looked up, each in the host's page list.
    for (int32_t index : data->vecScreenedPages) {
        const HostCosObj page = PageDictAt(doc, index);
        if (HostCosGetTypeCode(page) == HostCosDict)
            HostCosRemoveDictKey(page, marker);
    }
    // The pages marked now are remembered too: their screens may go in this session, and the
    // next save must then take the marker away again.
    std::vector<int32_t>& known = data->vecScreenedPages;
    std::unordered_set<int32_t> knownSet(known.begin(), known.end());
    for (int32_t index : pages) {
        const HostCosObj page = PageDictAt(doc, index);
        if (HostCosGetTypeCode(page) != HostCosDict)
            continue;
        HostCosPutDictValue(page, marker, HostCosMakeBoolean(cosDoc, HostCosDirect, 1));
        if (knownSet.insert(index).second)
            known.push_back(index);
    }
}

void OnScreenRedrawNotification(void* /*unused*/, void* clientData) {
    RedrawAllDocuments(clientData);
}

void OnScreenIgnoredNotification(void* /*view*/, void* /*clientData*/) {}
