/*
 * Turns page objects named by paths into the texts the object-listing dialogs show, and into picks
 * in the page view. Each lookup goes through LocatePageElement, walking from the page at path[0]
 * down the nested contents. Type and label texts come from the screen string table by the ids
 * below, and shading spaces come from ReadShadingProperties. PickObjectsInView rebuilds the
 * document's selection and PickedPaths reads it back as paths.
 */
#include "ObjectDescriptions.h"

#include "ObjectLocators.h"
#include "PdeSelectionServer.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"
#include "ShadingReader.h"

namespace {

// These are screen string table ids used only in this file.
constexpr UINT IDS_TYPE = 149;
constexpr UINT IDS_TYPE_IMAGE = 150;
constexpr UINT IDS_TYPE_TEXT = 151;
constexpr UINT IDS_TYPE_PATH = 152;
constexpr UINT IDS_TYPE_SHADING = 153;
constexpr UINT IDS_COLOR_SPACE = 178;
constexpr UINT IDS_PAINT_TYPE = 199;
constexpr UINT IDS_FILL = 200;
constexpr UINT IDS_STROKE = 201;

// LoadScreenString yields a CString; the cast exposes its characters so the std::string copies
// them.
std::string Text(UINT id) {
    return static_cast<const char*>(LoadScreenString(id));
}

std::string Label(UINT id) {
    return Text(id) + ":";
}

// "Stroke", "Fill" or both joined by "/".
std::string PaintText(uint32_t paintOp) {
    std::string text;
    // Bit 1 means stroke and either of bits 2 and 4 means fill. So paintOp 5 gives "Stroke/Fill",
    // 4 gives "Fill", and 0 gives "".
    if (paintOp & 1u)
        text = Text(IDS_STROKE);
    if (paintOp & 6u)
        text += (text.empty() ? "" : "/") + Text(IDS_FILL);
    return text;
}

} // namespace

// Only the four shown types reach the string table; every other code returns "" at once.
std::string ElementTypeText(int32_t type) {
    UINT id = 0;
    switch (type) {
    case ScreenText:
        id = IDS_TYPE_TEXT;
        break;
    case ScreenPath:
        id = IDS_TYPE_PATH;
        break;
    case ScreenImage:
        id = IDS_TYPE_IMAGE;
        break;
    case ScreenShading:
        id = IDS_TYPE_SHADING;
        break;
    default:
        return "";
    }
    return Text(id);
}

int32_t ElementTypeAt(HostDocView view, const ObjectPath& path) {
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    return element != nullptr ? HostPDFEditReadGetElementType(element) : 0;
}

// A 3-component ICCBased space gives "ICC Based RGB", while a 2-component one falls back to
// "ICCBased".
std::string ColorSpaceDisplayName(HostColorSpace space) {
    if (space == nullptr)
        return "";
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

// When the path names no element only label is set; label2 and value2 are filled just for paths,
// images and shadings.
ObjectInfoLines DescribeElement(HostDocView view, const ObjectPath& path) {
    ObjectInfoLines lines;
    lines.label = Label(IDS_TYPE);
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    if (element == nullptr)
        return lines;
    const int32_t type = HostPDFEditReadGetElementType(element);
    lines.value = ElementTypeText(type);
    switch (type) {
    case ScreenPath:
        lines.label2 = Label(IDS_PAINT_TYPE);
        lines.value2 = PaintText(HostPDFEditReadGetPathPaintOp(element));
        break;
    case ScreenImage:
        lines.label2 = Label(IDS_COLOR_SPACE);
        lines.value2 = ColorSpaceDisplayName(HostPDFEditReadGetImageColorSpace(element));
        break;
    case ScreenShading:
        lines.label2 = Label(IDS_COLOR_SPACE);
        lines.value2 = ReadShadingProperties(view, element).colorSpace;
        break;
    default:
        break;
    }
    return lines;
}

// The selection of the doc view behind the page view is cleared first, so afterwards it holds only
// these paths. Each box is found from the identity matrix, so form matrices along the path are
// applied. A serial is taken only when the document has screen data.
void PickObjectsInView(HostDocView view, const std::vector<ObjectPath>& paths) {
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    ClearPdeSelectionOf(HostAcroViewPageViewGetDocView(pageView));
    ScreenDocData* data = FindScreenDocData(view);
    for (size_t i = 0; i < paths.size(); ++i) {
        auto* pick = new SelectedObject;
        pick->path = paths[i];
        // Only the first path's page, path[0], is brought into view.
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

// The result is empty when the document has no screen data or no selection list.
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
