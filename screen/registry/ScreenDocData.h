// Brevolt's data of one open document view: picks, objects and groups, colour mode.
#pragma once

#include "CObjectGroupList.h"
#include "PickSelection.h"

#include <map>
#include <memory>

struct ScreenDocData {
    // The picks of the tools, in the order they were added; the records are owned here.
    std::unique_ptr<PickSelection> pSelection;
    std::unique_ptr<CObjectGroupList> pObjectList;
    uint16_t bScanned = 0; // scanned for the screens already stored since the document opened
    int32_t nColorMode = ColorModeCMYK;
    std::vector<std::string> vecHiFiColors;
    // Pages that carried the halftone page marker when the document was scanned.
    std::vector<int32_t> vecScreenedPages;
};

extern std::map<HostDocView, ScreenDocData*> g_ScreenDocDataMap;

// The view's data, or null when it has none.
ScreenDocData* FindScreenDocData(HostDocView view);
// Makes the view's data unless it has some.
void CreateScreenDocData(HostDocView view);
// Frees what the data owns: the object list, the picks and their records, the name lists.
void FreeScreenDocData(ScreenDocData* data);

// The view's picks hold an element with an equal path.
HostBool IsObjectSelected(HostDocView view, const ObjectPath& path);
