/*
 * Describes page elements and moves the page view's picks. Type names, paint kinds and colour
 * space names come from string resources or the host, and ICC spaces are told apart by their
 * component count. DescribeElement puts these into a type line and a second line that depends on
 * the element's kind. PickObjectsInView clears the selection, goes to the page of the first path,
 * adds one pick per path with its box and a serial from the document's object list, then draws.
 * PickedPaths reads the paths of the current picks back.
 */
#include "ObjectDescriptions.h"

#include "ObjectLocators.h"
#include "PdeSelectionServer.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"
#include "ShadingReader.h"

namespace {

std::string Text(UINT id) {
    return static_cast<const char*>(LoadScreenString(id));
}

// Resource text with a colon appended, for the label side of a line.
std::string Label(UINT id) {
    return Text(id) + ":";
}

// "Stroke", "Fill" or both joined by "/".
std::string PaintText(uint32_t paintOp) {
    // With both bits, the stroke text comes first, joined to the fill text by a slash; with
    // neither bit, the text is empty.
    std::string text;
    if (paintOp & HostPaintStroke)
        text = Text(IDS_STROKE);
    if (paintOp & HostPaintAnyFill)
        text += (text.empty() ? "" : "/") + Text(IDS_FILL);
    return text;
}

} // namespace

std::string ElementTypeText(int32_t type) {
    UINT id = 0;
    switch (type) {
    case HostElementText:
        id = IDS_TEXT;
        break;
    case HostElementPath:
        id = IDS_PATH;
        break;
    case HostElementImage:
        id = IDS_IMAGE;
        break;
    case HostElementShading:
        id = IDS_SHADING;
        break;
    // Unknown types give an empty text and load no resource.
    default:
        return "";
    }
    return Text(id);
}

int32_t ElementTypeAt(HostDocView view, const ObjectPath& path) {
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    // An element that cannot be located gives type 0.
    return element != nullptr ? HostPDFEditReadGetElementType(element) : 0;
}

std::string ColorSpaceDisplayName(HostColorSpace space) {
    if (space == nullptr)
        return "";
    std::string name = HostCoreAtomToString(HostPDFEditReadGetColorSpaceFamily(space));
    // Any family other than ICCBased is shown as the host names it.
    if (name != "ICCBased")
        return name;
    // For example, an ICCBased space of 3 components shows as "ICC Based RGB"; counts other than
    // 1, 3 and 4 keep the family name.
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

ObjectInfoLines DescribeElement(HostDocView view, const ObjectPath& path) {
    ObjectInfoLines lines;
    lines.label = Label(IDS_TYPE);
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    // An element that cannot be located keeps only the type label, with an empty value.
    if (element == nullptr)
        return lines;
    const int32_t type = HostPDFEditReadGetElementType(element);
    lines.value = ElementTypeText(type);
    switch (type) {
    case HostElementPath:
        lines.label2 = Label(IDS_PAINT_TYPE);
        lines.value2 = PaintText(HostPDFEditReadGetPathPaintOp(element));
        break;
    case HostElementImage:
        lines.label2 = Label(IDS_COLOR_SPACE);
        lines.value2 = ColorSpaceDisplayName(HostPDFEditReadGetImageColorSpace(element));
        break;
    case HostElementShading:
        lines.label2 = Label(IDS_COLOR_SPACE);
        lines.value2 = ReadShadingProperties(view, element).colorSpace;
        break;
    // Texts get no second line.
    default:
        break;
    }
    return lines;
}

void PickObjectsInView(HostDocView view, const std::vector<ObjectPath>& paths) {
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    ClearPdeSelectionOf(HostAcroViewPageViewGetDocView(pageView));
    ScreenDocData* data = FindScreenDocData(view);
    for (size_t i = 0; i < paths.size(); ++i) {
        auto* pick = new SelectedObject;
        pick->path = paths[i];
        // Only the first path decides the page: its first entry is taken as the page to go to.
        if (i == 0)
            HostAcroViewPageViewGoToPage(pageView, pick->path[0]);
        int32_t level = 1;
        // The bounding box is measured with an identity matrix.
        HostFixedMatrix identity{HostFixedOne, 0, 0, HostFixedOne, 0, 0};
        LocatePageElementBBox(view, pick->path, &level, nullptr, &identity, &pick->rcBBox);
        // Without document data, the pick gets no serial.
        if (data != nullptr)
            pick->nSerial = data->pObjectList->NextSerial();
        AddToPdeSelection(view, pick);
    }
    HostAcroViewPageViewDrawNow(pageView);
}

// Empty when the view has no document data or no selection.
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
