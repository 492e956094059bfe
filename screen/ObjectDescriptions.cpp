#include "ObjectDescriptions.h"

#include "ObjectLocators.h"
#include "PdeSelectionServer.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"

namespace {

constexpr UINT IDS_TYPE_IMAGE = 150;
constexpr UINT IDS_TYPE_TEXT = 151;
constexpr UINT IDS_TYPE_PATH = 152;
constexpr UINT IDS_TYPE_SHADING = 153;

std::string NameText(HostCosObj name) {
    return HostCoreAtomToString(HostCosReadNameAtom(name));
}

} // namespace

std::string ElementTypeText(int32_t type) {
    UINT id = 0;
    switch (type) {
    case HostElementText:
        id = IDS_TYPE_TEXT;
        break;
    case HostElementPath:
        id = IDS_TYPE_PATH;
        break;
    case HostElementImage:
        id = IDS_TYPE_IMAGE;
        break;
    case HostElementShading:
        id = IDS_TYPE_SHADING;
        break;
    default:
        return "";
    }
    return static_cast<const char*>(LoadScreenString(id));
}

int32_t ElementTypeAt(HostDocView view, const ObjectPath& path) {
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    return element != nullptr ? HostPDFEditReadGetElementType(element) : 0;
}

std::string ColorSpaceDisplayName(HostColorSpace space) {
    std::string name = HostCoreAtomToString(HostPDFEditReadGetColorSpaceFamily(space));
    if (name != "ICCBased")
        return name;
    switch (HostPDFEditReadGetColorSpaceComponents(space)) {
    case 1:
        return "ICC Based Gray";
    case 3:
        return "ICC Based RGB";
    case 4:
        return "ICC Based CMYK";
    default:
        return name;
    }
}

HostCosObj DictValue(HostDocView view, HostCosObj dict, const char* key) {
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
    return HostCosGetDictValueByName(dict, HostCosMakeName(cosDoc, HostCosDirect, key));
}

std::string ShadingColorSpaceName(HostDocView view, HostElement shading) {
    const HostCosObj space =
        DictValue(view, HostPDFEditReadGetShadingCosObj(shading), "ColorSpace");
    switch (HostCosGetTypeCode(space)) {
    case HostCosName:
        return NameText(space);
    case HostCosArray:
        return NameText(HostCosGetArrayItem(space, 0));
    default:
        return "";
    }
}

void PickObjectsInView(HostDocView view, const std::vector<ObjectPath>& paths) {
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    ClearPdeSelectionOf(HostAcroViewPageViewGetDocView(pageView));
    if (paths.empty())
        return;
    ScreenDocData* data = FindScreenDocData(view);
    for (size_t i = 0; i < paths.size(); ++i) {
        auto* pick = new SelectedObject;
        pick->path = paths[i];
        if (i == 0)
            HostAcroViewPageViewGoToPage(pageView, pick->path[0]);
        int32_t level = 1;
        HostFixedMatrix identity{HostFixedOne, 0, 0, HostFixedOne, 0, 0};
        LocatePageElementBBox(view, pick->path, &level, nullptr, &identity, &pick->rcBBox);
        if (data != nullptr)
            pick->nSerial = data->pObjectList->NextSerial();
        AddToPdeSelection(view, pick);
    }
    HostAcroViewPageViewDrawNow(pageView);
}

std::vector<ObjectPath> PickedPaths(HostDocView view) {
    std::vector<ObjectPath> paths;
    const ScreenDocData* data = FindScreenDocData(view);
    if (data != nullptr && data->pSelection)
        for (const SelectedObject* pick : *data->pSelection)
            paths.push_back(pick->path);
    return paths;
}

void RedrawDocPageView(HostDocView view) {
    HostAcroViewPageViewDrawNow(HostAcroViewDocViewGetPageView(view));
}
