/*
 * Helpers shared by the object-listing dialogs, all of which locate elements with the
 * ObjectLocators walk that starts at level 1 below the page index. ShowObjectsAsPicks replaces the
 * view's selection, and the other two turn a path into a type code and a code into its display
 * name.
 */
#include "PicksInView.h"

#include "ManagerDialogIds.h"
#include "ObjectLocators.h"
#include "PdeSelectionServer.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"

// Picks go into the selection of the doc view behind the page view, cleared first so only these
// paths remain. A missing document record gives serial 0.
void ShowObjectsAsPicks(HostDocView view, const std::vector<ObjectPath>& paths) {
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    const HostDocView pageDocView = HostAcroViewPageViewGetDocView(pageView);
    ClearPdeSelectionOf(pageDocView);
    ScreenDocData* data = FindScreenDocData(view);
    for (size_t i = 0; i < paths.size(); ++i) {
        auto* pick = new SelectedObject;
        pick->path = paths[i];
        if (i == 0)
            HostAcroViewPageViewGoToPage(pageView, paths[i][0]);
        int32_t level = 1;
        HostFixedMatrix identity{HostFixedOne, 0, 0, HostFixedOne, 0, 0};
        LocatePageElementBBox(view, paths[i], &level, nullptr, &identity, &pick->rcBBox);
        pick->nSerial = data != nullptr ? data->pObjectList->NextSerial() : 0;
        AddToPdeSelection(pageDocView, pick);
    }
    HostAcroViewPageViewDrawNow(pageView);
}

int32_t ElementTypeOf(HostDocView view, const ObjectPath& path) {
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    return element != nullptr ? HostPDFEditReadGetElementType(element) : 0;
}

// Only text, path, image and shading have names. Every other code, including the 0 that
// ElementTypeOf returns for a missing element, gives an empty CString.
CString ElementTypeName(int32_t type) {
    switch (type) {
    case HostElementText:
        return LoadScreenString(IDS_TEXT);
    case HostElementPath:
        return LoadScreenString(IDS_PATH);
    case HostElementImage:
        return LoadScreenString(IDS_IMAGE);
    case HostElementShading:
        return LoadScreenString(IDS_SHADING);
    default:
        return CString();
    }
}
