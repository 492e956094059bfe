/*
 * Keeps one ScreenDocData per document view in a global map; the data is made once per view, found
 * by view, and the parts it owns are released by FreeScreenDocData.
 */
#include "ScreenDocData.h"

std::map<HostDocView, ScreenDocData*> g_ScreenDocDataMap;

ScreenDocData* FindScreenDocData(HostDocView view) {
    auto found = g_ScreenDocDataMap.find(view);
    return found == g_ScreenDocDataMap.end() ? nullptr : found->second;
}

void CreateScreenDocData(HostDocView view) {
    // A view's existing data is kept, so its picks and list are not replaced.
    if (FindScreenDocData(view) != nullptr)
        return;
    auto* data = new ScreenDocData;
    data->pSelection = std::make_unique<PickSelection>();
    data->pObjectList = std::make_unique<CObjectGroupList>(view);
    g_ScreenDocDataMap[view] = data;
}

void FreeScreenDocData(ScreenDocData* data) {
    data->pObjectList.reset();
    // The picks are owned by the selection: nothing else frees them once the document goes.
    if (data->pSelection) {
        for (SelectedObject* pick : *data->pSelection)
            delete pick;
        data->pSelection.reset();
    }
    // Swapping with empty vectors releases their storage, which clear would keep.
    std::vector<std::string>().swap(data->vecHiFiColors);
    std::vector<int32_t>().swap(data->vecScreenedPages);
}

HostBool IsObjectSelected(HostDocView view, const ObjectPath& path) {
    const ScreenDocData* data = FindScreenDocData(view);
    // A view without data or without a selection counts as having nothing picked.
    if (data == nullptr || !data->pSelection)
        return 0;
    return data->pSelection->findFirst(path) != nullptr ? 1 : 0;
}
